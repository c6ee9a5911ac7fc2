// ktool floor --dungeon D --floor F [--seed S] [--arena RIVAL] --out FILE [--png OUT.png]: generates
// a floor (or a ranking-battle arena) as the game does, prints its seed, carved size and key points,
// writes the 128 x 128 map of 8-byte cells, and optionally a top-down picture of it.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <optional>

#include "engine/display.h"
#include "engine/random.h"
#include "game/state/dungeon_records.h"
#include "game/dungeon/floor_generator.h"
#include "game/dungeon/floor_tables.h"
#include "game/dungeon/rival_maps.h"
#include "tools/ktool/commands.h"
#include "tools/ktool/png_writer.h"

namespace {

struct FloorOptions {
  std::optional<long> dungeon;
  std::optional<long> floor;
  std::optional<long> seed;
  std::optional<long> arena;
  std::string out;
  std::string png;
};

FloorOptions ParseFloorOptions(const Args& args) {
  FloorOptions o;
  for (std::size_t i = 0; i < args.size(); i += 2) {
    const std::string& name = args[i];
    if (i + 1 >= args.size()) throw UsageError(name + " needs a value");
    const std::string& value = args[i + 1];
    if (name == "--dungeon")
      o.dungeon = ParseNumber(name, value, 0, kDungeonCount - 1);
    else if (name == "--floor")
      o.floor = ParseNumber(name, value, 0, kFloorRows - 1);
    else if (name == "--seed")
      o.seed = ParseNumber(name, value, 0, 0xFFFFFFFFL);
    else if (name == "--arena")
      o.arena = ParseNumber(name, value, 0, kRivalCount - 1);
    else if (name == "--out")
      o.out = value;
    else if (name == "--png")
      o.png = value;
    else
      throw UsageError("unknown option " + name);
  }
  if (o.out.empty()) throw UsageError("--out FILE is required");
  if (!o.arena && (!o.dungeon || !o.floor)) throw UsageError("--dungeon and --floor are required without --arena");
  return o;
}

// A seed of 0 takes the next value of the generator, as the game does; it is drawn here so that
// the floor can be made again with --seed.
u32 ResolveSeed(u32 seed) {
  while (seed == 0) seed = static_cast<u32>(g_random.Next());
  return seed;
}

// Four pixels a cell: floor shaded by height, walls and slopes warmer, edge pieces darker, gate
// blocks blue, pillars red, and the key points' cells in their own colours.
void WritePicture(const std::string& path) {
  constexpr int kScale = 4;
  constexpr int kSide = kMapSize * kScale;
  std::vector<u8> rgba(static_cast<std::size_t>(kSide) * kSide * 4, 0);
  auto paint = [&rgba](int x, int y, Rgb c) {
    u8* p = &rgba[(static_cast<std::size_t>(y) * kSide + x) * 4];
    p[0] = c.r;
    p[1] = c.g;
    p[2] = c.b;
    p[3] = 255;
  };
  for (int cy = 0; cy < kMapSize; ++cy) {
    for (int cx = 0; cx < kMapSize; ++cx) {
      const MapCell& c = g_map[cy * kMapSize + cx];
      Rgb colour{16, 16, 16};
      if (c.terrain != 0) {
        const u8 level = static_cast<u8>(std::clamp(70 + 22 * c.height, 0, 255));
        colour = Rgb{level, level, level};
        if (c.terrain >= 10 && c.terrain <= 21) colour = Rgb{level, static_cast<u8>(level * 7 / 8), static_cast<u8>(level * 5 / 8)};
        if (c.terrain >= 51 && c.terrain <= 69) colour = Rgb{40, 80, 220};
        if (c.object >= 22 && c.object <= 31) colour = Rgb{static_cast<u8>(colour.r / 2), static_cast<u8>(colour.g / 2), static_cast<u8>(colour.b / 2)};
        if (c.object == 71 || c.object == 72) colour = Rgb{200, 40, 30};
      }
      for (int py = 0; py < kScale; ++py)
        for (int px = 0; px < kScale; ++px) paint(cx * kScale + px, cy * kScale + py, colour);
    }
  }
  const Rgb keyColours[kKeyPointCount] = {{40, 220, 60}, {80, 200, 255}, {250, 220, 40}, {240, 60, 240}};
  for (int k = 0; k < kKeyPointCount; ++k) {
    const int x = g_dungeonState.keyX[k];
    const int y = g_dungeonState.keyY[k];
    if (x < 0 || y < 0 || x >= kMapSize || y >= kMapSize) continue;
    for (int py = -1; py <= kScale; ++py)
      for (int px = -1; px <= kScale; ++px) {
        const int sx = x * kScale + px;
        const int sy = y * kScale + py;
        if (sx >= 0 && sy >= 0 && sx < kSide && sy < kSide) paint(sx, sy, keyColours[k]);
      }
  }
  if (!WritePng(path, kSide, kSide, rgba)) throw ToolError("cannot write " + path);
}

}  // namespace

int GenerateFloorMap(const Args& args) {
  const FloorOptions o = ParseFloorOptions(args);
  std::fill(std::begin(g_map), std::end(g_map), MapCell{});
  u32 seed = 0;
  int width = 0;
  int height = 0;
  int result = 0;
  if (o.arena) {
    const RivalMapRecord& record = g_rivalMaps[*o.arena];
    seed = ResolveSeed(o.seed ? static_cast<u32>(*o.seed) : record.seed);
    width = std::min<int>(record.width, kMaxCarvedSize);
    height = std::min<int>(record.height, kMaxCarvedSize);
    result = GenerateRankingBattleFloor(seed, record);
  } else {
    const FloorInfo& info = g_floorInfo[*o.dungeon][*o.floor];
    seed = ResolveSeed(o.seed ? static_cast<u32>(*o.seed) : info.seed);
    width = std::min<int>(info.width, kMaxCarvedSize);
    height = std::min<int>(info.height, kMaxCarvedSize);
    result = GenerateFloor(seed, static_cast<int>(*o.dungeon), static_cast<int>(*o.floor), info.layoutType);
  }
  if (result != 0) throw ToolError("the floor cannot be generated");

  std::printf("seed %u\nsize %d %d\n", seed, width, height);
  for (int k = 0; k < kKeyPointCount; ++k)
    std::printf("key %d %d %d\n", k, g_dungeonState.keyX[k], g_dungeonState.keyY[k]);

  static_assert(sizeof g_map == 131072);
  std::ofstream out(o.out, std::ios::binary);
  out.write(reinterpret_cast<const char*>(g_map), sizeof g_map);
  if (!out.flush()) throw ToolError("cannot write " + o.out);
  if (!o.png.empty()) WritePicture(o.png);
  return std::fflush(stdout) == 0 ? 0 : 1;
}
