/*
 * Draws a value-of-max bar gauge, clamping the value and skipping any call whose outlined box
 * would not lie inside the surface.
 */
#include "game/state/gauge.h"

#include "engine/surface.h"

void DrawGauge(const SurfaceDesc& surface, const Rect& rect, i32 value, i32 max, u8 fill, u8 rest, i32 frame) {
  const i32 x = rect.x, y = rect.y, w = rect.width, h = rect.height;
  if (surface.bits == nullptr || max <= 0 || w < 0 || h < 0) return;
  if (x < 2 || y < 2 || x + w + 2 > surface.width || y + h + 2 > surface.height) return;
  if (value < 0) value = 0;
  if (value > max) value = max;
  // Widened to 64 bits so w * value cannot overflow; w 100, value 30 and max 70 fill 42 pixels.
  const i32 filled = static_cast<i32>(static_cast<i64>(w) * value / max);
  if (filled < w) FillRect(surface, x + filled, y, w - filled, h, rest);
  FillRect(surface, x, y, filled, h, fill);
  if (frame > 0) FrameRect(surface, x - 1, y - 1, w + 2, h + 2, static_cast<u8>(frame));
}
