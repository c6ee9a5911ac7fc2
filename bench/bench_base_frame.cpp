// One frame of the base with the roster open on a full page (36 mercenaries and the hero), beside a
// plain copy of a whole screen, on the data kit's pictures.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "engine/buttons.h"
#include "engine/surface.h"
#include "engine/paths.h"
#include "game/base/base_scene.h"
#include "game/base/menu_bar.h"
#include "game/scene/scene_loading.h"
#include "game/state/company_counts.h"
#include "game/state/new_game.h"
#include "game/state/records.h"
#include "platform/fake/fake_platform.h"

namespace {

constexpr int kW = 640;
constexpr int kH = 480;

struct BaseFrame {
  // Points the engine's global screen and back buffer at this fixture's own 640x480 byte vectors,
  // with the pitch equal to the width, then loads the base pictures from the data kit folder.
  BaseFrame() : screen(kW * kH, 0), back(kW * kH, 0) {
    g_programFolder = std::string(KESTREL_DATA_DIR) + "/";
    g_screen = SurfaceDesc{screen.data(), 0, 0, kW, kH, kW};
    g_backBuffer = SurfaceDesc{back.data(), 0, 0, kW, kH, kW};
    ready = LoadBaseImages() == 0;
    ResetGameState(0);
    CreateHero("HERO", 0);
    // Slots 2 to 37 become copies of the hero in slot 1, giving 36 more units; each copy gets team
    // -1 and its slot number as unique id.
    for (int u = 2; u <= 37; ++u) {
      g_units[u] = g_units[1];
      g_units[u].team = -1;
      g_units[u].uniqueId = static_cast<u32>(u);
    }
    RecomputeStatsAndForces();
    g_progress.phase = 1;
    ResetListWindowState();
    // ready stays true only if the pictures loaded and both the menu bar and menu command 27
    // returned 0; otherwise the benchmark skips.
    ready = ready && OpenMenuBar(1) == 0 && HandleMenuCommand(27, 1, 0) == 0;
  }
  // Resets both global surfaces so they no longer point into the vectors that this fixture frees.
  ~BaseFrame() {
    g_buttons.Clear();
    g_screen = SurfaceDesc{};
    g_backBuffer = SurfaceDesc{};
  }
  plat::FakePlatform platform;
  std::vector<u8> screen;
  std::vector<u8> back;
  bool ready = false;
};

void BM_BaseFrameWithRoster(benchmark::State& state) {
  BaseFrame f;
  if (!f.ready) {
    state.SkipWithError("the base pictures could not be loaded");
    return;
  }
  for (auto _ : state) {
    DrawBaseScene(0);
    benchmark::DoNotOptimize(f.screen.data());
  }
}
BENCHMARK(BM_BaseFrameWithRoster);

void BM_FullScreenCopy(benchmark::State& state) {
  std::vector<u8> from(kW * kH, 17), to(kW * kH, 0);
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), to.size());
    benchmark::DoNotOptimize(to.data());
  }
}
BENCHMARK(BM_FullScreenCopy);

}  // namespace
