// The worst battle frame: one tick of a deep cave floor with a full team and monsters in view, and
// a full DrawDungeonFrame, beside a plain full-screen copy in the same run. The pictures have the
// stand-in data's sizes (tiles 128 x 160, sprites 128 x 96 in sets of 192 frames, a 640 x 480 HUD).
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "engine/ck12.h"
#include "engine/colour_tables.h"
#include "engine/frame_step.h"
#include "engine/input.h"
#include "engine/random.h"
#include "game/state/dungeon_records.h"
#include "game/dungeon/dungeon_screen.h"
#include "game/dungeon/floor_life_cycle.h"
#include "game/dungeon/floor_tables.h"
#include "game/dungeon/map_probes.h"
#include "game/dungeon/simulation.h"
#include "tests/engine/k12_builder.h"
#include "tools/ktool/sim_company.h"

namespace {

constexpr int kDeepCaveFloor = 22;

// A frame whose pixels inside(x, y) are opaque, in colours of a ramp.
template <class Inside>
TestFrame Shape(int width, int height, int ramp, Inside inside) {
  // Every pixel that is not inside stays -1. An inside pixel takes ramp*16 + 4 + (x+y)%10, so ramp
  // 10 at (3,4) gives 171.
  TestFrame f{width, height, std::vector<int>(static_cast<std::size_t>(width * height), -1), 0};
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      if (inside(x, y)) f.pixels[static_cast<std::size_t>(y * width + x)] = ramp * 16 + 4 + (x + y) % 10;
  return f;
}

void Load(CK12& image, const std::vector<TestFrame>& frames) {
  const std::vector<u8> bytes = BuildK12(frames);
  image.Load(MallocCopy(bytes), static_cast<u32>(bytes.size()));
}

TestFrame Tile() {
  // Opaque only within 24 columns of x = 64. At the middle column this covers about rows 61 to
  // 155, narrowing to rows 72 to 144 at the sides.
  return Shape(128, 160, 10, [](int x, int y) {
    const double dx = std::abs(x + 0.5 - 64) / 24;
    if (dx > 1) return false;
    return y >= 72 - 12 * (1 - dx) && y <= 72 + 12 * (1 - dx) + 72;
  });
}

TestFrame Figure(int ramp) {
  // A filled ellipse centred on (64,50), 13 pixels wide on each side and 25 pixels tall on each
  // side.
  return Shape(128, 96, ramp, [](int x, int y) {
    const double dx = (x - 64) / 13.0, dy = (y - 50) / 25.0;
    return dx * dx + dy * dy <= 1;
  });
}

struct FrameFixture {
  FrameFixture() : screen(640 * 480, 16) {
    BuildColourTables();
    g_screen = SurfaceDesc{screen.data(), 0, 0, 640, 480, 640};
    // Reseeding a second time starts floor generation from the same random state, whatever
    // MakeSimCompany consumed.
    g_random.Reseed(7, 0);
    MakeSimCompany(kPlayerTeamMembers);
    g_random.Reseed(7, 0);
    EnterFloor(kCaveDungeon, kDeepCaveFloor);
    RecomputeTeamBattleStats();
    // Loads 73 tiles, a 192-frame set for every sprite set except 0, 145 effect frames, and 85
    // scene frames.
    Load(g_tileSheet, std::vector<TestFrame>(73, Tile()));
    const std::vector<TestFrame> set(192, Figure(5));
    for (int s = 1; s < kSpriteSetCount; ++s) Load(g_spriteSets[s], set);
    Load(g_effectImage, std::vector<TestFrame>(145, Figure(4)));
    std::vector<TestFrame> scene(85, Shape(100, 48, 13, [](int, int) { return true; }));
    // Scene frame 0 covers the whole screen but is opaque only from row 382 down; frames 1 to 13
    // are figures.
    scene[0] = Shape(640, 480, 13, [](int, int y) { return y >= 382; });
    for (int f = 1; f <= 13; ++f) scene[static_cast<std::size_t>(f)] = Figure(1);
    Load(g_sceneImage, scene);
    BringMonstersIntoView();
    g_dungeonState.minimapMode = 1;
    g_dungeonSceneReady = 1;
    g_mouseX = 320, g_mouseY = 200;
    // Raw byte snapshots taken after all setup; Restore copies them back.
    units.assign(reinterpret_cast<const u8*>(g_units), reinterpret_cast<const u8*>(g_units) + sizeof(UnitRecord) * kUnitCount);
    block.assign(reinterpret_cast<const u8*>(&g_dungeonBlock), reinterpret_cast<const u8*>(&g_dungeonBlock) + sizeof g_dungeonBlock);
  }

  // Up to 30 of the floor's monsters stand on free cells around the hero.
  static void BringMonstersIntoView() {
    const UnitRecord& hero = g_units[kHeroUnit];
    int moved = 0;
    for (int i = kFirstSpawnedUnit; i < kUnitCount && moved < 30; ++i) {
      UnitRecord& u = g_units[i];
      // Skips slots with an empty name, team 0 or below, and units that have escaped.
      if (u.name[0] == 0 || u.team <= 0 || u.state == UNIT_ESCAPED) continue;
      for (int tries = 0; tries < 40; ++tries) {
        // Candidates stay within 6 cells of the hero. Moved 0 gives (hero-6, hero-6) on try 0 and
        // (hero-3, hero-5) on try 1.
        const int x = hero.x - 6 + (moved * 5 + tries * 3) % 13, y = hero.y - 6 + (moved * 7 + tries) % 13;
        if (!IsInMap(x, y) || !IsCellFreeFor(i, x, y)) continue;
        // Leaving the old cell before moving and entering the new one afterwards keeps map
        // occupancy in step with the unit's position.
        LeaveCell(i);
        u.x = static_cast<i16>(x);
        u.y = static_cast<i16>(y);
        u.height = g_map[y * kMapSize + x].height;
        EnterCell(i);
        ++moved;
        break;
      }
    }
  }

  void Restore() {
    std::memcpy(static_cast<void*>(g_units), units.data(), units.size());
    std::memcpy(static_cast<void*>(&g_dungeonBlock), block.data(), block.size());
  }

  std::vector<u8> screen;
  std::vector<u8> units;
  std::vector<u8> block;
};

void BM_DungeonFrameTickAndDraw(benchmark::State& state) {
  // Static, so the costly setup runs once for all runs of this benchmark.
  static FrameFixture f;
  for (auto _ : state) {
    // Restoring outside the timed part makes every tick start from the same units and dungeon
    // block.
    state.PauseTiming();
    f.Restore();
    state.ResumeTiming();
    ++g_frameTicks;
    StepSimulation(0, 0);
    DrawDungeonFrame(g_screen, kHeroUnit);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_DungeonFrameTickAndDraw)->Unit(benchmark::kMicrosecond);

void BM_DungeonFramePlainScreenCopy(benchmark::State& state) {
  std::vector<u8> source(640 * 480, 7);
  std::vector<u8> screen(640 * 480, 0);
  for (auto _ : state) {
    std::memcpy(screen.data(), source.data(), source.size());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_DungeonFramePlainScreenCopy)->Unit(benchmark::kMicrosecond);

}  // namespace
