/*
 * Checks EncodeBmp8, which packs an 8-bit paletted image into a BMP file: a 14-byte file header, a
 * 40-byte info header, 256 four-byte palette entries, then the pixel rows, so pixels start at 14 +
 * 40 + 1024 = 1078.
 */
#include "platform/bmp.h"

#include <gtest/gtest.h>

#include <array>

namespace {

// Reads a little-endian value; the top byte is widened to 32 bits before the shift by 24 so it is
// not shifted as a signed int.
std::uint32_t Le32(const std::vector<std::uint8_t>& b, std::size_t at) {
  return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<std::uint32_t>(b[at + 3]) << 24);
}
std::uint32_t Le16(const std::vector<std::uint8_t>& b, std::size_t at) { return b[at] | (b[at + 1] << 8); }

// Red, green and blue differ for most indices, so a palette written in the wrong channel order
// shows.
std::array<plat::Rgb, 256> Ramp() {
  std::array<plat::Rgb, 256> palette{};
  for (int i = 0; i < 256; ++i) {
    palette[i] = {static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(255 - i), static_cast<std::uint8_t>(i / 2)};
  }
  return palette;
}

TEST(EncodeBmp8Test, HeaderFields) {
  const std::vector<std::uint8_t> pixels(640 * 480, 16);
  const auto palette = Ramp();
  const auto file = plat::EncodeBmp8(pixels.data(), 640, 480, 640, palette.data());
  // 1078 bytes before the pixels plus 640 * 480 = 307200 pixel bytes.
  ASSERT_EQ(file.size(), 308278u);
  struct Field {
    std::size_t offset;
    int size;
    std::uint32_t value;
  };
  const Field fields[] = {{0, 2, 'B' | ('M' << 8)}, {2, 4, 308278}, {6, 2, 0}, {8, 2, 0}, {10, 4, 1078},
                          {14, 4, 40}, {18, 4, 640}, {22, 4, 480}, {26, 2, 1}, {28, 2, 8},
                          {30, 4, 0}, {34, 4, 307200}, {38, 4, 0}, {42, 4, 0}, {46, 4, 256}, {50, 4, 0}};
  for (const Field& f : fields) {
    EXPECT_EQ(f.size == 2 ? Le16(file, f.offset) : Le32(file, f.offset), f.value) << "offset " << f.offset;
  }
}

TEST(EncodeBmp8Test, PaletteIsBlueGreenRedAndRowsBottomUp) {
  // 3 rows of 4 pixels in a buffer with a pitch of 8: only `pitch` bytes per row are written.
  const int width = 4, height = 3, pitch = 8;
  std::vector<std::uint8_t> pixels(pitch * height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < pitch; ++x) pixels[y * pitch + x] = static_cast<std::uint8_t>(y * 10 + x);
  }
  const auto palette = Ramp();
  const auto file = plat::EncodeBmp8(pixels.data(), width, height, pitch, palette.data());
  ASSERT_EQ(file.size(), 1078u + pitch * height);
  EXPECT_EQ(Le32(file, 34), static_cast<std::uint32_t>(pitch * height));
  for (int i : {0, 1, 100, 255}) {
    EXPECT_EQ(file[54 + 4 * i], palette[i].b);
    EXPECT_EQ(file[54 + 4 * i + 1], palette[i].g);
    EXPECT_EQ(file[54 + 4 * i + 2], palette[i].r);
    EXPECT_EQ(file[54 + 4 * i + 3], 0);
  }
  for (int row = 0; row < height; ++row) {
    // The file's first row is the buffer's last: BMP rows run from the bottom up, and each is
    // pitch bytes long.
    const int sourceRow = height - 1 - row;
    for (int x = 0; x < pitch; ++x) EXPECT_EQ(file[1078 + row * pitch + x], sourceRow * 10 + x);
  }
}

}  // namespace
