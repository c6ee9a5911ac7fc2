#include "game/state/gauge.h"

#include <cstring>

namespace {

// The gauge keeps its rectangles inside the surface, so these need no clipping.
void FillBox(const SurfaceDesc& s, i32 x, i32 y, i32 w, i32 h, u8 colour) {
  if (w <= 0 || h <= 0) return;
  for (i32 row = 0; row < h; ++row) std::memset(s.bits + (y + row) * s.width + x, colour, w);
}

void FrameBox(const SurfaceDesc& s, i32 x, i32 y, i32 w, i32 h, u8 colour) {
  FillBox(s, x, y, w, 1, colour);
  FillBox(s, x, y + h - 1, w, 1, colour);
  FillBox(s, x, y, 1, h, colour);
  FillBox(s, x + w - 1, y, 1, h, colour);
}

}  // namespace

void DrawGauge(const SurfaceDesc& surface, const Rect& rect, i32 value, i32 max, u8 fill, u8 rest, i32 frame) {
  const i32 x = rect.x, y = rect.y, w = rect.width, h = rect.height;
  if (surface.bits == nullptr || max <= 0 || w < 0 || h < 0) return;
  if (x < 2 || y < 2 || x + w + 2 > surface.width || y + h + 2 > surface.height) return;
  if (value < 0) value = 0;
  if (value > max) value = max;
  const i32 filled = static_cast<i32>(static_cast<i64>(w) * value / max);
  if (filled < w) FillBox(surface, x + filled, y, w - filled, h, rest);
  FillBox(surface, x, y, filled, h, fill);
  if (frame > 0) FrameBox(surface, x - 1, y - 1, w + 2, h + 2, static_cast<u8>(frame));
}
