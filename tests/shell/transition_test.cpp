// Screen transitions on the fake clock: steps per kind, pacing, the fast finish, the frame interval.
#include "engine/transition.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <tuple>
#include <vector>

#include "engine/colour_tables.h"
#include "engine/frame_step.h"
#include "engine/input.h"
#include "engine/random.h"
#include "engine/window_main.h"
#include "platform/events.h"
#include "platform/fake/fake_platform.h"
#include "platform/keys.h"
#include "tests/shell/fake_screen.h"

namespace {

// Each callback records the step number it was given, so a test can check their order and count.
std::vector<i32> g_before;
std::vector<i32> g_after;
i32 Before(i32 step) {
  g_before.push_back(step);
  return 0;
}
i32 After(i32 step) {
  g_after.push_back(step);
  return 0;
}

class TransitionTest : public ::testing::Test {
 protected:
  // The colour tables feed the fades and the tint. The screen (5) and the back buffer (7) differ,
  // so any copy shows. The 40 ms frame interval is set so each test can check that a run puts it
  // back.
  void SetUp() override {
    BuildColourTables();
    g_before.clear();
    g_after.clear();
    screen.Fill(5);
    back.assign(640 * 480, 7);
    g_frameInterval = 40;
    ResetFrameTimer();
    ResetInput();
  }
  void TearDown() override {
    plat::ClearEvents();
    ResetInput();
  }

  plat::FakePlatform platform;
  FakeScreen screen{platform};
  std::vector<u8>& back = screen.back();
};

TEST_F(TransitionTest, EachKindRunsItsStepsPacedAndPresentsEachStep) {
  struct Case {
    int kind;
    i32 parameter;
    int steps;
  };
  // Each case gives kind, parameter and expected steps. Kind 8 runs as many steps as a positive
  // parameter, and none for zero or a negative. Kind 9 runs none.
  const Case cases[] = {{0, 0, 32}, {1, 0, 32}, {2, 0, 32}, {3, 0, 17}, {4, 0, 17}, {5, 0, 9},
                        {6, 0, 9},  {7, 4, 32}, {8, 5, 5},  {8, 0, 0},  {8, -3, 0}, {9, 0, 0}};
  for (const Case& c : cases) {
    g_before.clear();
    g_after.clear();
    platform.presents = 0;
    ResetFrameTimer();
    const u32 start = platform.now;
    ASSERT_EQ(RunTransition(g_screen, c.kind, Before, 20, After, nullptr, 10, c.parameter), 0) << c.kind;
    EXPECT_EQ(static_cast<int>(g_before.size()), c.steps) << "kind " << c.kind;
    EXPECT_EQ(g_after, g_before) << "kind " << c.kind;
    for (int s = 0; s < c.steps; ++s) ASSERT_EQ(g_before[static_cast<std::size_t>(s)], s) << "kind " << c.kind;
    EXPECT_EQ(platform.presents, c.steps) << "kind " << c.kind;
    // One step per tick of 20 ms.
    EXPECT_LE(platform.now - start, static_cast<u32>(20 * c.steps + 20)) << "kind " << c.kind;
    EXPECT_GE(platform.now - start + 20, static_cast<u32>(20 * c.steps)) << "kind " << c.kind;
    EXPECT_EQ(g_frameInterval, 40) << "kind " << c.kind;
  }
}

TEST_F(TransitionTest, AFadeInOf17StepsAt50MsTakesAbout850Ms) {
  const u32 start = platform.now;
  ASSERT_EQ(RunTransition(g_screen, kTransFadeIn, nullptr, 50), 0);
  // 17 steps at 50 ms each are 850 ms, give or take one step.
  EXPECT_NEAR(static_cast<double>(platform.now - start), 850.0, 50.0);
  EXPECT_EQ(g_frameInterval, 40);
}

TEST_F(TransitionTest, EscHeldRunsTheFirstStepPacedAndTheRestAtOnceWithOnePresent) {
  for (int key : {plat::kKeyEsc, plat::kKeyShift}) {
    platform.Press(key);
    g_before.clear();
    platform.presents = 0;
    ResetFrameTimer();
    const u32 start = platform.now;
    ASSERT_EQ(RunTransition(g_screen, kTransFadeOut, Before, 50), 0);
    EXPECT_EQ(g_before.size(), 17u);
    EXPECT_EQ(platform.presents, 2);  // the first step, then the final picture once
    // Esc and Shift act alike. Only the first step waits its 50 ms; the other 16 run without
    // pacing, and the result is presented once.
    EXPECT_LT(platform.now - start, 120u);
    EXPECT_EQ(g_frameInterval, 40);
    // The picture is the last step's: everything colour 16.
    EXPECT_EQ(screen[1234], 16);
    platform.Release(key);
    ResetInput();
    screen.Fill(5);
  }
}

TEST_F(TransitionTest, ARightClickDuringTheRunFinishesIt) {
  int presentsSeen = 0;
  // On the third present the right button goes down; the run of 100 wait steps then finishes at
  // once, for 4 presents in all.
  platform.onPresent = [&] {
    if (++presentsSeen == 3) platform.ButtonDown(10, 10, true);
  };
  ASSERT_EQ(RunTransition(g_screen, kTransWait, Before, 30, nullptr, nullptr, 0, 100), 0);
  EXPECT_EQ(g_before.size(), 100u);
  EXPECT_EQ(platform.presents, 4);
  platform.onPresent = nullptr;
  // Releases the button so that it is not left down for later tests.
  platform.ButtonUp(10, 10, true);
}

TEST_F(TransitionTest, AQuitWhileWaitingAnswersMinusOneAndRestoresTheInterval) {
  plat::PostQuit(0);
  // The quit is posted before the run starts. The run answers -1, restores the interval and frees
  // the row table.
  EXPECT_EQ(RunTransition(g_screen, kTransDissolve, Before, 60), -1);
  EXPECT_EQ(g_frameInterval, 40);
  EXPECT_EQ(g_transRows.data(), nullptr);
}

TEST_F(TransitionTest, ADissolveCopiesEveryPixelExactlyOnceANinthAStep) {
  // Values 100 to 106 never equal the screen's 5, so every copied pixel shows as changed.
  for (std::size_t i = 0; i < back.size(); ++i) back[i] = static_cast<u8>(100 + i % 7);
  std::vector<int> copies(screen.size(), 0);
  std::vector<u8> previous = screen.Copy();
  std::vector<std::size_t> perStep;
  i16 step = 0;
  for (int s = 0; s < 9; ++s) {
    // The function advances the step itself. It answers 1 on the ninth step and -1 once it is
    // finished.
    EXPECT_EQ(DissolveCopyStep(g_screen, g_backBuffer, &step), s == 8 ? 1 : 0);
    EXPECT_EQ(step, s + 1);
    std::size_t changed = 0;
    for (std::size_t i = 0; i < screen.size(); ++i) {
      if (screen[i] != previous[i]) ++copies[i], ++changed;
    }
    perStep.push_back(changed);
    previous = screen.Copy();
  }
  EXPECT_EQ(screen.Copy(), back);
  for (int c : copies) ASSERT_EQ(c, 1);
  // Each step copies about 640 * 480 / 9 = 34133 pixels, within one row.
  for (std::size_t n : perStep) EXPECT_NEAR(static_cast<double>(n), 640.0 * 480 / 9, 640.0);
  EXPECT_EQ(DissolveCopyStep(g_screen, g_backBuffer, &step), -1);
}

TEST_F(TransitionTest, TheTintDissolveRemapsThroughTintTable4) {
  screen.Fill(200);
  ASSERT_EQ(RunTransition(g_screen, kTransTintDissolve, nullptr, 20), 0);
  // A screen of colour 200 ends as tint table 4's entry for 200, at both the first and the last
  // pixel.
  EXPECT_EQ(screen[0], g_tintTables[4][200]);
  EXPECT_EQ(screen[640 * 479 + 639], g_tintTables[4][200]);
}

TEST_F(TransitionTest, TheMeltOpensEachSideBy11To20PixelsAStep) {
  // A fixed seed makes the random widths the same on every run.
  g_random.Reseed(99, 0);
  // 480 * 4 bytes hold two tables of 480 i16 values, one for the left side and one for the right.
  ASSERT_EQ(g_transRows.Alloc(480 * 4), 0);
  g_transRows.Fill(0);
  auto* left = reinterpret_cast<i16*>(g_transRows.data());
  i16* right = left + 480;
  MeltStep(0, g_backBuffer, g_screen);
  std::vector<i16> l(left, left + 480), r(right, right + 480);
  MeltStep(1, g_backBuffer, g_screen);
  for (int i = 0; i < 480; ++i) {
    // In one step each row's left value falls and its right value rises by 11 to 20.
    ASSERT_GE(l[static_cast<std::size_t>(i)] - left[i], 11) << i;
    ASSERT_LE(l[static_cast<std::size_t>(i)] - left[i], 20) << i;
    ASSERT_GE(right[i] - r[static_cast<std::size_t>(i)], 11) << i;
    ASSERT_LE(right[i] - r[static_cast<std::size_t>(i)], 20) << i;
  }
  g_transRows.Free();
  // A whole melt reveals the source everywhere.
  ASSERT_EQ(RunTransition(g_backBuffer, kTransMelt, nullptr, 10), 0);
  EXPECT_EQ(screen.Copy(), back);
}

TEST_F(TransitionTest, TheBandWipeBrightensEachBandFromItsTopWhateverTheSixthField) {
  std::vector<u8> pixels(32 * 32, 40);  // colour 40: position 8 of ramp 2
  g_transSurface = SurfaceDesc{pixels.data(), 0, 0, 32, 32, 0};
  // Level 0 on every row takes colour 40 down to 16.
  FadeBands(0);
  for (u8 p : pixels) ASSERT_EQ(p, 16);
  pixels.assign(pixels.size(), 40);
  // With 16, each 16-row band fades by its row within the band: row 0 keeps 40, row 7 drops to 34,
  // and row 15 reaches 16.
  FadeBands(16);
  for (int band : {0, 16}) {
    EXPECT_EQ(pixels[static_cast<std::size_t>((band + 0) * 32 + 5)], 40);   // level 0
    EXPECT_EQ(pixels[static_cast<std::size_t>((band + 7) * 32 + 5)], 34);   // level 7: 6 steps down
    EXPECT_EQ(pixels[static_cast<std::size_t>((band + 15) * 32 + 31)], 16); // level 15: below the ramp
  }
  pixels.assign(pixels.size(), 40);
  // 31 leaves every pixel unchanged.
  FadeBands(31);
  for (u8 p : pixels) ASSERT_EQ(p, 40);
}

TEST_F(TransitionTest, TheWaveShiftsRowsByADampedCosine) {
  // 480 * 2 bytes hold one i16 shift per row.
  ASSERT_EQ(g_transRows.Alloc(480 * 2), 0);
  BeginTransition(g_screen, kTransWave);
  g_transImage = nullptr;
  // Parameters below 1 act as 1. E.g. parameter 4, step 5, row 20 gives cos((20 + 15) / 28) =
  // 0.315 times (128 - 20) = 108, which truncates to 34.
  for (const auto& [parameter, step, row] : {std::tuple{4, 0, 0}, {4, 5, 20}, {0, 3, 7}, {-2, 31, 479}}) {
    g_transParam = parameter;
    WaveStep(step);
    const int a = parameter < 1 ? 1 : parameter;
    const auto expected = static_cast<i16>(std::cos((row + 3 * step) / 28.0) * (32.0 * a - step * a));
    EXPECT_EQ(reinterpret_cast<i16*>(g_transRows.data())[row], expected) << parameter << " " << step;
  }
  g_transParam = 4;
  WaveStep(0);
  // At step 0 the amplitude is 32 * 4 = 128, and row 0's cosine is 1.
  EXPECT_EQ(reinterpret_cast<i16*>(g_transRows.data())[0], 128);  // 128 pixels at its widest
  g_transRows.Free();
}

}  // namespace
