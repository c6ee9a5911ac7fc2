// Generating the largest cave floor (126 x 126 carved, with a walk of rooms), beside a plain fill of
// the 128 x 128 map in the same run.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "game/state/dungeon_records.h"
#include "game/dungeon/floor_generator.h"
#include "game/dungeon/floor_tables.h"

namespace {

constexpr int kLargestCaveFloor = 17;

void BM_GenerateLargestCaveFloor(benchmark::State& state) {
  const int layout = g_floorInfo[kCaveDungeon][kLargestCaveFloor].layoutType;
  u32 seed = 1;
  for (auto _ : state) {
    std::fill(std::begin(g_map), std::end(g_map), MapCell{});
    if (GenerateFloor(seed, kCaveDungeon, kLargestCaveFloor, layout) != 0) state.SkipWithError("generation failed");
    benchmark::DoNotOptimize(g_map);
    seed = seed % 64 + 1;  // a few different floors, the same ones in every run
  }
}
BENCHMARK(BM_GenerateLargestCaveFloor)->Unit(benchmark::kMillisecond);

void BM_PlainMapFill(benchmark::State& state) {
  u8 value = 1;
  for (auto _ : state) {
    std::fill(std::begin(g_map), std::end(g_map), MapCell{static_cast<i8>(value), value, 0, 0, 0, 0, 0, 0});
    benchmark::DoNotOptimize(g_map);
    ++value;
  }
}
BENCHMARK(BM_PlainMapFill)->Unit(benchmark::kMillisecond);

}  // namespace
