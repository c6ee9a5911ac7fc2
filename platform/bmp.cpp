/*
 * Builds an 8-bit palette BMP file in memory: a file header, a 40-byte info header, 256 palette
 * entries, then the pixel rows in bottom-up order.
 */
#include "platform/bmp.h"

namespace plat {
namespace {

constexpr std::uint32_t kPixelOffset = 14 + 40 + 256 * 4;  // 1078

void Put16(std::vector<std::uint8_t>& out, std::uint32_t value) {
  out.push_back(static_cast<std::uint8_t>(value));
  out.push_back(static_cast<std::uint8_t>(value >> 8));
}

void Put32(std::vector<std::uint8_t>& out, std::uint32_t value) {
  Put16(out, value & 0xFFFF);
  Put16(out, value >> 16);
}

}  // namespace

std::vector<std::uint8_t> EncodeBmp8(const std::uint8_t* pixels, int width, int height, int pitch,
                                     const Rgb* palette) {
  // Any negative dimension produces an empty image that holds only the headers and the palette.
  if (width < 0 || height < 0 || pitch < 0) width = height = pitch = 0;
  const std::uint32_t imageSize = static_cast<std::uint32_t>(pitch) * static_cast<std::uint32_t>(height);
  std::vector<std::uint8_t> out;
  out.reserve(kPixelOffset + imageSize);
  out.push_back('B');
  out.push_back('M');
  Put32(out, kPixelOffset + imageSize);
  Put16(out, 0);
  Put16(out, 0);
  Put32(out, kPixelOffset);
  Put32(out, 40);
  Put32(out, static_cast<std::uint32_t>(width));
  Put32(out, static_cast<std::uint32_t>(height));
  Put16(out, 1);
  Put16(out, 8);
  Put32(out, 0);
  Put32(out, imageSize);
  Put32(out, 0);
  Put32(out, 0);
  // 256 colours are used, and the following 0 marks all of them as important.
  Put32(out, 256);
  Put32(out, 0);
  for (int i = 0; i < 256; ++i) {
    // Palette entries are stored as blue, green, red and a reserved zero byte, in the BMP order.
    out.push_back(palette[i].b);
    out.push_back(palette[i].g);
    out.push_back(palette[i].r);
    out.push_back(0);
  }
  for (int row = height - 1; row >= 0; --row) {
    const std::uint8_t* line = pixels + static_cast<std::size_t>(row) * static_cast<std::size_t>(pitch);
    // Copies pitch bytes per row, so any padding in the source goes into the file unchanged.
    out.insert(out.end(), line, line + pitch);
  }
  return out;
}

}  // namespace plat
