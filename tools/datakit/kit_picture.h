// Pictures as the data kit draws them, and their .k12 encoding.
#pragma once

#include <array>
#include <vector>

#include "engine/types.h"

struct KitRgb {
  u8 r, g, b;
};
using KitPalette = std::array<KitRgb, 256>;

constexpr int kTransparent = -1;

struct KitFrame {
  int width = 0;
  int height = 0;
  std::vector<int> pixels;  // rows top to bottom; kTransparent or a colour 0..255
  u16 palette = 0;

  KitFrame() = default;
  KitFrame(int w, int h) : width(w), height(h), pixels(static_cast<std::size_t>(w * h), kTransparent) {}
  int& At(int x, int y) { return pixels[static_cast<std::size_t>(y * width + x)]; }
  int At(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
  bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
};

struct KitPicture {
  std::vector<KitFrame> frames;
  std::vector<KitPalette> palettes;
};

// The .k12 file: frame count, frame offsets, palettes, then each frame's header and run-length rows.
std::vector<u8> EncodeK12(const KitPicture& picture);
