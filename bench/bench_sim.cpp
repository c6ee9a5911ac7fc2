// One simulation tick on cave floor 21 (the most monsters) with a team of 12, beside generating that
// floor in the same run. A tick has to cost well under 1/1000 of the 62 ms frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "engine/random.h"
#include "engine/surface.h"
#include "engine/task_list.h"
#include "game/state/dungeon_records.h"
#include "game/dungeon/floor_generator.h"
#include "game/dungeon/floor_life_cycle.h"
#include "game/dungeon/floor_tables.h"
#include "game/dungeon/map_probes.h"
#include "game/dungeon/simulation.h"
#include "platform/fake/fake_platform.h"
#include "tools/ktool/sim_company.h"

namespace {

constexpr int kBusiestCaveFloor = 21;
constexpr double kFrameSeconds = 0.062;

void EnterBusiestFloor(u32 seed) {
  g_random.Reseed(seed, 0);
  g_tasks.ApplyRequests();
  g_tasks.RemoveAll();
  RecoverAllMercenaries();
  ClearMercenaryStatus();
  EnterFloor(kCaveDungeon, kBusiestCaveFloor);
  RecomputeTeamBattleStats();
}

void BM_StepSimulationCaveFloor21(benchmark::State& state) {
  // The hero's fall plays its sequence inside a tick: on a screen of its own and the fake
  // platform's clock, which only sleeping moves, so that it neither needs another benchmark's
  // screen nor waits in real time.
  plat::FakePlatform platform;
  std::vector<u8> screen(640 * 480, 16);
  std::vector<u8> back(640 * 480, 16);
  g_screen = SurfaceDesc{screen.data(), 0, 0, 640, 480, 640};
  g_backBuffer = SurfaceDesc{back.data(), 0, 0, 640, 480, 640};
  g_random.Reseed(1, 0);
  MakeSimCompany(12);
  u32 seed = 1;
  EnterBusiestFloor(seed);
  using Clock = std::chrono::steady_clock;
  Clock::duration stepping{};
  for (auto _ : state) {
    const Clock::time_point start = Clock::now();
    const int step = StepSimulation(0, 0);
    stepping += Clock::now() - start;
    if (step == -1) state.SkipWithError("the simulation failed");
    if (step == 1 || (g_dungeonState.viewFlags & (VIEW_STAGE_CLEARING | VIEW_STAGE_CLEARED)) != 0) {
      state.PauseTiming();
      EnterBusiestFloor(++seed);
      state.ResumeTiming();
    }
  }
  const double perTick = std::chrono::duration<double>(stepping).count() / static_cast<double>(state.iterations());
  state.counters["ticks_per_second"] = 1 / perTick;
  // Thousandths of a 62 ms frame that one tick takes; it has to stay below 1.
  state.counters["frame_permille"] = perTick / kFrameSeconds * 1000;
  g_screen = SurfaceDesc{};
  g_backBuffer = SurfaceDesc{};
}
BENCHMARK(BM_StepSimulationCaveFloor21)->Unit(benchmark::kMicrosecond);

void BM_GenerateCaveFloor21(benchmark::State& state) {
  const int layout = g_floorInfo[kCaveDungeon][kBusiestCaveFloor].layoutType;
  u32 seed = 1;
  for (auto _ : state) {
    std::fill(std::begin(g_map), std::end(g_map), MapCell{});
    if (GenerateFloor(seed, kCaveDungeon, kBusiestCaveFloor, layout) != 0) state.SkipWithError("generation failed");
    benchmark::DoNotOptimize(g_map);
    seed = seed % 64 + 1;
  }
}
BENCHMARK(BM_GenerateCaveFloor21)->Unit(benchmark::kMillisecond);

}  // namespace
