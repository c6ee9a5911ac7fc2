// Filled, framed and checkered rectangles. They clip only at the top edge of the target.
#include <cstring>

#include "engine/surface.h"

namespace {

// Drops the rows above row 0; false when nothing is left to draw.
bool CutAtTop(i32* y, i32* h, i32 w) {
  if (*y < 0) {
    *h += *y;
    *y = 0;
  }
  return w >= 1 && *h >= 1;
}

u8* PixelAt(const SurfaceDesc& target, i32 x, i32 y) {
  return target.bits + static_cast<std::ptrdiff_t>(y) * target.width + x;
}

}  // namespace

void FillRect(const SurfaceDesc& target, i32 x, i32 y, i32 w, i32 h, u8 colour) {
  if (!CutAtTop(&y, &h, w)) return;
  for (i32 row = 0; row < h; ++row) std::memset(PixelAt(target, x, y + row), colour, static_cast<std::size_t>(w));
}

void FrameRect(const SurfaceDesc& target, i32 x, i32 y, i32 w, i32 h, u8 colour) {
  if (!CutAtTop(&y, &h, w)) return;
  std::memset(PixelAt(target, x, y), colour, static_cast<std::size_t>(w));
  std::memset(PixelAt(target, x, y + h - 1), colour, static_cast<std::size_t>(w));
  for (i32 row = 0; row < h; ++row) {
    *PixelAt(target, x, y + row) = colour;
    *PixelAt(target, x + w - 1, y + row) = colour;
  }
}

void CheckerRect(const SurfaceDesc& target, i32 x, i32 y, i32 w, i32 h, u8 colour) {
  if (!CutAtTop(&y, &h, w)) return;
  for (i32 row = 0; row < h; ++row) {
    u8* line = PixelAt(target, x, y + row);
    for (i32 column = row % 2; column < w; column += 2) line[column] = colour;
  }
}
