/*
 * Checks DrawCursor and RedrawCursor against a 46-frame scene image and a 3-frame cursor image
 * loaded by LoadFont. Every light-remap level maps all 256 values to 100 plus the level, so a
 * pixel drawn through a level shows which one it was. TearDown frees both images and zeroes
 * g_framesRun.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "engine/cursor.h"
#include "engine/frame_step.h"
#include "engine/light_remap.h"
#include "tests/engine/font_fixture.h"

namespace {

class CursorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    LoadFont(g_sceneImage, 46, [](int) { return 0; });
    LoadFont(g_cursImage, 3, [](int) { return 0; });
    for (int level = 0; level < kLightLevels; ++level) std::memset(g_lightRemap[level], 100 + level, 256);
  }
  void TearDown() override {
    g_sceneImage.Free();
    g_cursImage.Free();
    g_framesRun = 0;
  }
  Screen screen;
};

TEST_F(CursorTest, HandPointerBobsAndRemembersItsPlace) {
  // Kind 1 draws frame 45 at (84, 83) but records (64, 88), 36 left and 12 up of the given point;
  // RedrawCursor then puts frame 0 there through level 15.
  g_framesRun = 3;
  DrawCursor(screen.desc(), 100, 100, 1, nullptr);
  EXPECT_EQ(screen.At(84, 83), Marker(45));
  EXPECT_EQ(g_cursorX, 64);
  EXPECT_EQ(g_cursorY, 88);
  RedrawCursor(screen.desc());
  EXPECT_EQ(screen.At(64, 88), 100 + 15);  // frame 0 dimmed
}

TEST_F(CursorTest, PlainCursorWithBlinkingHighlight) {
  // Levels rise from 0 to 3 and fall back to 0 as g_framesRun goes from 0 to 24.
  const std::pair<u32, int> phases[] = {{0, 0}, {3, 1}, {11, 3}, {12, 3}, {15, 2}, {21, 0}, {24, 0}};
  for (const auto& [frames, phase] : phases) {
    g_framesRun = frames;
    u8 table[256];
    for (int i = 0; i < 256; ++i) table[i] = static_cast<u8>(255 - i);
    // Frame 2 lands over frame 0 through the light level of the phase.
    Screen t;
    DrawCursor(t.desc(), 30, 40, 0, table);
    EXPECT_EQ(t.At(30, 40), 100 + phase) << frames;
    EXPECT_EQ(g_cursorX, 30);
    EXPECT_EQ(g_cursorY, 40);
  }
}

TEST_F(CursorTest, OtherKindsDrawTheirFramePlainly) {
  DrawCursor(screen.desc(), 10, 12, 2, nullptr);
  EXPECT_EQ(screen.At(10, 12), Marker(2));
  g_cursImage.Free();
  Screen none;
  DrawCursor(none.desc(), 10, 12, 0, nullptr);
  RedrawCursor(none.desc());
  EXPECT_EQ(none.pixels, std::vector<u8>(none.pixels.size(), 0));
}

TEST_F(CursorTest, NoHighlightWithTwoFramesOnly) {
  // With only two cursor frames the given table is applied instead, giving 255 minus the marker of
  // frame 0.
  LoadFont(g_cursImage, 2, [](int) { return 0; });
  u8 table[256];
  for (int i = 0; i < 256; ++i) table[i] = static_cast<u8>(255 - i);
  DrawCursor(screen.desc(), 5, 5, 0, table);
  EXPECT_EQ(screen.At(5, 5), 255 - Marker(0));
}

}  // namespace
