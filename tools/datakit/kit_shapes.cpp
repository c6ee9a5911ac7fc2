#include "tools/datakit/kit_shapes.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "tools/datakit/palette.h"

void RaisedBox(KitFrame& f, int x, int y, int w, int h, int ramp, int fill) {
  KitFillRect(f, x, y, w, h, RampColour(ramp, fill));
  KitFillRect(f, x, y, w, 1, RampColour(ramp, std::min(fill + 4, 15)));
  KitFillRect(f, x, y, 1, h, RampColour(ramp, std::min(fill + 4, 15)));
  KitFillRect(f, x, y + h - 1, w, 1, RampColour(ramp, std::max(fill - 4, 0)));
  KitFillRect(f, x + w - 1, y, 1, h, RampColour(ramp, std::max(fill - 4, 0)));
}

void Disc(KitFrame& f, double cx, double cy, double r, int colour) {
  for (int y = 0; y < f.height; ++y) {
    for (int x = 0; x < f.width; ++x) {
      if (std::hypot(x + 0.5 - cx, y + 0.5 - cy) <= r) f.At(x, y) = colour;
    }
  }
}

KitFrame LabelTile(int w, int h, int ramp, std::string_view text, int textSize, int inkRamp) {
  KitFrame f(w, h);
  RaisedBox(f, 0, 0, w, h, ramp, 6);
  DrawKitTextCentred(f, text, w / 2, (h + textSize * 7 / 10) / 2, TextStyle{textSize, inkRamp, 11, 15, kKitShadow});
  return f;
}

KitFrame RoundBadge(int size, int ramp, std::string_view text, int textSize) {
  KitFrame f(size, size);
  const double c = size / 2.0;
  Disc(f, c, c, c - 0.2, RampColour(ramp, 2));
  Disc(f, c, c, c - 1.5, RampColour(ramp, 7));
  Disc(f, c - 1, c - 1, c - 4, RampColour(ramp, 9));
  DrawKitTextCentred(f, text, size / 2, (size + textSize * 7 / 10) / 2, TextStyle{textSize, kRampGrey, 12, 15, kKitShadow});
  return f;
}

void TextLines(KitFrame& f, std::string_view lines, int x, int baseline, int lineGap, const TextStyle& style) {
  std::size_t start = 0;
  while (start <= lines.size()) {
    const std::size_t end = std::min(lines.find('\n', start), lines.size());
    DrawKitText(f, lines.substr(start, end - start), x, baseline, style);
    baseline += lineGap;
    start = end + 1;
  }
}

void KitDot(KitFrame& f, int x, int y, int colour) {
  if (f.Inside(x, y)) f.At(x, y) = colour;
}



void KitEllipse(KitFrame& f, double cx, double cy, double rx, double ry, int colour) {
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

int KitNoise(int a, int b, int c) {
  unsigned h = static_cast<unsigned>(a) * 374761393u + static_cast<unsigned>(b) * 668265263u +
               static_cast<unsigned>(c) * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return static_cast<int>((h ^ (h >> 16)) & 255u);
}
