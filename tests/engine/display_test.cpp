/*
 * Checks DisplayDib screenshots, clipped rectangle frames, palette brightness and colour remapping
 * against plain 8-bit pixel buffers. The screenshot test fills a 640x480 DIB with one colour per
 * row and saves it through SaveAsBmp. It then reads the file back and checks its header fields,
 * colour table and row order byte by byte, and confirms that the DIB's own pixels are unchanged.
 * The other tests wrap std::vector buffers in SurfaceDesc, draw into them, then count or probe
 * single pixels.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "engine/display.h"
#include "engine/window_main.h"
#include "platform/fake/fake_platform.h"

namespace {

// Reads the whole file as bytes; if the file cannot be opened, the stream reads nothing and the
// vector comes back empty.
std::vector<u8> ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<u8>(std::istreambuf_iterator<char>(in), {});
}

// Reads a little-endian 32-bit value. The top byte is cast to u32 before its shift because a
// promoted int shifted left by 24 would overflow for byte values of 128 and up.
u32 Le32(const std::vector<u8>& b, std::size_t at) {
  return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<u32>(b[at + 3]) << 24);
}

TEST(Display, ScreenshotIsABottomUpBitmapAndLeavesTheScreenAsItWas) {
  plat::FakePlatform fake;
  DisplayDib display;
  ASSERT_EQ(display.Alloc(1), 0);
  ASSERT_EQ(display.CreateDib(0, 640, 480), 0);
  u8* bits = display.Bits(0);
  for (int y = 0; y < 480; ++y) std::memset(bits + y * 640, y & 0xFF, 640);
  const std::vector<u8> before(bits, bits + 640 * 480);
  Rgb palette[256];
  for (int i = 0; i < 256; ++i) palette[i] = Rgb{static_cast<u8>(i), 1, 2};

  const auto path = std::filesystem::temp_directory_path() / "kestrel_display_test.bmp";
  ASSERT_TRUE(display.SaveAsBmp(0, path.string(), palette));
  const std::vector<u8> file = ReadAll(path);
  // 14-byte file header + 40-byte info header + 256 four-byte colour entries = 1078, plus 640 ×
  // 480 = 307200 pixel bytes; 640 is a multiple of 4, so rows carry no padding.
  ASSERT_EQ(file.size(), 308278u);
  EXPECT_EQ(file[0], 'B');
  EXPECT_EQ(file[1], 'M');
  EXPECT_EQ(Le32(file, 2), 308278u);
  EXPECT_EQ(Le32(file, 10), 1078u);
  // A positive height at offset 22 marks the rows as stored bottom-up, and offset 34 holds the
  // size of the pixel data alone.
  EXPECT_EQ(Le32(file, 22), 480u);
  EXPECT_EQ(Le32(file, 34), 640u * 480u);
  // Colour entries are blue, green, red, 0.
  EXPECT_EQ(file[54 + 4 * 200 + 0], 2);
  // Palette entry 200 is {200, 1, 2}, so its blue byte holds 2 and its red byte holds 200.
  EXPECT_EQ(file[54 + 4 * 200 + 2], 200);
  // The first stored row is the screen's last.
  EXPECT_EQ(file[1078], 479 & 0xFF);
  EXPECT_EQ(file[1078 + 640 * 479], 0);
  EXPECT_EQ(std::vector<u8>(bits, bits + 640 * 480), before);

  // A second screenshot overwrites the file.
  std::memset(bits, 7, 640 * 480);
  ASSERT_TRUE(display.SaveAsBmp(0, path.string(), palette));
  // The size stays 308278 and the first stored byte now reads 7, so the old file was replaced
  // rather than appended to.
  EXPECT_EQ(ReadAll(path).size(), 308278u);
  EXPECT_EQ(ReadAll(path)[1078], 7);
  std::filesystem::remove(path);

  // The write cannot open a file in that folder, so SaveAsBmp answers false.
  EXPECT_FALSE(display.SaveAsBmp(0, "/nonexistent-folder/x.bmp", palette));
}

TEST(Display, FrameRectClippedTable) {
  struct Case {
    i32 x, y, w, h;
    int drawnPixels;
  };
  // The frame is drawn around the rectangle after clipping. For x = -10, w = 30 the visible part
  // is columns 0..19: top and bottom edges give 2 × 20, and the left edge at column 0 plus the
  // right edge at 19 add 3 inner rows each. The case at 95,95 clips to 5 × 5, giving 2 × 5 + 2 ×
  // 3.
  const Case cases[] = {
      {-10, 0, 30, 5, 2 * 20 + 2 * 3},  // starts at column 0, 20 wide
      {0, 0, 1, 1, 1},
      {5, 5, 0, 4, 0},
      {-30, 0, 30, 5, 0},  // clipped to nothing
      {95, 95, 10, 10, 2 * 5 + 2 * 3},
  };
  for (const Case& c : cases) {
    std::vector<u8> pixels(100 * 100, 0);
    SurfaceDesc target{pixels.data(), 0, 0, 100, 100, 0};
    FrameRectClipped(target, c.x, c.y, c.w, c.h, 9);
    int drawn = 0;
    for (u8 p : pixels) drawn += p == 9;
    EXPECT_EQ(drawn, c.drawnPixels) << c.x << "," << c.y;
  }
  std::vector<u8> pixels(100 * 100, 0);
  SurfaceDesc target{pixels.data(), 0, 0, 100, 100, 0};
  FrameRectClipped(target, -10, 0, 30, 5, 9);
  // Pixels 0 and 19 are the ends of the clipped top edge; pixel 20 lies just past it.
  EXPECT_EQ(pixels[0], 9);
  EXPECT_EQ(pixels[19], 9);
  EXPECT_EQ(pixels[20], 0);
}

TEST(Display, BrightnessLeavesTheLastTenGameColoursAndClamps) {
  for (int i = 0; i < 256; ++i) g_mainWindow.palette[i] = Rgb{250, 100, 0};
  // Entries 10 through 235 get 18 added to each channel, clamped at 255: 250 → 255, 100 → 118, 0 →
  // 18. Entries 0..9 and 236..255 keep g = 100.
  AdjustPaletteBrightness(18);
  EXPECT_EQ(g_mainWindow.palette[10].r, 255);
  EXPECT_EQ(g_mainWindow.palette[10].g, 118);
  EXPECT_EQ(g_mainWindow.palette[235].b, 18);
  EXPECT_EQ(g_mainWindow.palette[236].g, 100);
  EXPECT_EQ(g_mainWindow.palette[9].g, 100);
  // 18 − 200 is negative, so the blue channel clamps to 0.
  AdjustPaletteBrightness(-200);
  EXPECT_EQ(g_mainWindow.palette[10].b, 0);
}

TEST(Display, FixedColoursAndRemap) {
  DisplayDib display;
  u8 r = 1, g = 1, b = 1;
  // A fresh DisplayDib already reports black for colour 0 and white for colour 255, with no
  // palette set.
  display.GetColour(0, &r, &g, &b);
  EXPECT_EQ(r + g + b, 0);  // colour 0 is black
  display.GetColour(255, &r, &g, &b);
  EXPECT_EQ(r + g + b, 3 * 255);

  std::vector<u8> pixels(16, 3);
  SurfaceDesc target{pixels.data(), 0, 0, 4, 4, 0};
  u8 table[256];
  for (int i = 0; i < 256; ++i) table[i] = static_cast<u8>(i + 1);
  // Each pixel of the 2x2 block at (1,1) becomes table[pixel]. Index 5 is (1,1) on a 4-wide
  // surface and becomes table[3] = 4; corners 0 and 15 lie outside the block and keep 3.
  RemapRect(target, 1, 1, 2, 2, table);
  EXPECT_EQ(pixels[5], 4);
  EXPECT_EQ(pixels[0], 3);
  EXPECT_EQ(pixels[15], 3);
}

}  // namespace
