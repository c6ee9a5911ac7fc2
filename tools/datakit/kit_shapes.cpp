/*
 * Clipped drawing primitives over KitFrame. The curved shapes test each pixel centre of a bounding
 * box widened by one pixel and plot through KitDot, which drops any pixel outside the frame.
 * KitLine is built from KitEllipse discs, and KitNoise is a pure hash that draws nothing.
 */
#include "tools/datakit/kit_shapes.h"

#include <algorithm>
#include <cmath>

void KitDot(KitFrame& f, int x, int y, int colour) {
  if (f.Inside(x, y)) f.At(x, y) = colour;
}

void KitFill(KitFrame& f, int x, int y, int w, int h, int colour) {
  for (int row = std::max(y, 0); row < std::min(y + h, f.height); ++row)
    for (int col = std::max(x, 0); col < std::min(x + w, f.width); ++col) f.At(col, row) = colour;
}

void KitOutline(KitFrame& f, int x, int y, int w, int h, int colour) {
  KitFill(f, x, y, w, 1, colour);
  KitFill(f, x, y + h - 1, w, 1, colour);
  KitFill(f, x, y, 1, h, colour);
  KitFill(f, x + w - 1, y, 1, h, colour);
}

void KitEllipse(KitFrame& f, double cx, double cy, double rx, double ry, int colour) {
  // Radii of zero or less draw nothing instead of being divided by.
  if (rx <= 0 || ry <= 0) return;
  for (int y = static_cast<int>(cy - ry) - 1; y <= static_cast<int>(cy + ry) + 1; ++y) {
    for (int x = static_cast<int>(cx - rx) - 1; x <= static_cast<int>(cx + rx) + 1; ++x) {
      const double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / ry;
      if (dx * dx + dy * dy <= 1.0) KitDot(f, x, y, colour);
    }
  }
}

void KitRing(KitFrame& f, double cx, double cy, double r, double thickness, double squash, int colour) {
  const double outer = r + thickness;
  for (int y = static_cast<int>(cy - outer * squash) - 1; y <= static_cast<int>(cy + outer * squash) + 1; ++y) {
    for (int x = static_cast<int>(cx - outer) - 1; x <= static_cast<int>(cx + outer) + 1; ++x) {
      // Dividing the vertical offset by squash stretches the ring's rows by that factor, so a
      // squash below 1 flattens it.
      const double d = std::hypot(x + 0.5 - cx, (y + 0.5 - cy) / squash);
      if (d >= r && d <= outer) KitDot(f, x, y, colour);
    }
  }
}

void KitLine(KitFrame& f, double x0, double y0, double x1, double y1, double width, int colour) {
  const double length = std::hypot(x1 - x0, y1 - y0);
  const int steps = std::max(1, static_cast<int>(length * 2));
  for (int i = 0; i <= steps; ++i) {
    const double t = static_cast<double>(i) / steps;
    KitEllipse(f, x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, width / 2, width / 2, colour);
  }
}

// The same three inputs always give the same value, and only the low eight bits of the mixed value
// are returned.
int KitNoise(int a, int b, int c) {
  unsigned h = static_cast<unsigned>(a) * 374761393u + static_cast<unsigned>(b) * 668265263u +
               static_cast<unsigned>(c) * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return static_cast<int>((h ^ (h >> 16)) & 255u);
}
