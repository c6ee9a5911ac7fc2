/*
 * Draws rectangles, bevelled panels and buttons over KitFrame, all built on KitFillRect.
 * KitFillRect clips every rectangle to the frame, so shapes may hang off its edges, and a width or
 * height of zero or less draws nothing.
 */
#include "tools/datakit/kit_draw.h"

#include <algorithm>

#include "tools/datakit/kit_text.h"
#include "tools/datakit/palette.h"

void KitFillRect(KitFrame& f, int x, int y, int w, int h, int colour) {
  for (int row = std::max(y, 0); row < std::min(y + h, f.height); ++row) {
    for (int col = std::max(x, 0); col < std::min(x + w, f.width); ++col) f.At(col, row) = colour;
  }
}

void KitFrameRect(KitFrame& f, int x, int y, int w, int h, int colour) {
  KitFillRect(f, x, y, w, 1, colour);
  KitFillRect(f, x, y + h - 1, w, 1, colour);
  KitFillRect(f, x, y, 1, h, colour);
  KitFillRect(f, x + w - 1, y, 1, h, colour);
}

// Later fills overwrite earlier ones, so the two-pixel dark bottom and right edges cover the light
// ones at the top-right and bottom-left corners.
void KitPanel(KitFrame& f, int x, int y, int w, int h, int ramp, int fill, int light, int dark) {
  KitFillRect(f, x, y, w, h, RampColour(ramp, fill));
  KitFillRect(f, x, y, w, 2, RampColour(ramp, light));
  KitFillRect(f, x, y, 2, h, RampColour(ramp, light));
  KitFillRect(f, x, y + h - 2, w, 2, RampColour(ramp, dark));
  KitFillRect(f, x + w - 2, y, 2, h, RampColour(ramp, dark));
}

KitFrame KitButton(int width, int strip, std::string_view label, int labelSize, std::string_view key) {
  KitFrame f(width, strip * 4);
  struct Look {
    int ramp, fill, light, dark, inkRamp, inkLow, inkHigh, shift;
  };
  const Look looks[4] = {
      {kRampGrey, 4, 6, 2, kRampGrey, 6, 8, 0},         // disabled
      {kRampSteel, 5, 9, 2, kRampGrey, 11, 15, 0},      // normal
      {kRampSteel, 8, 13, 4, kRampYellow, 12, 15, 0},   // hover
      {kRampSteel, 3, 2, 8, kRampYellow, 10, 14, 1},    // pressed
  };
  for (int s = 0; s < 4; ++s) {
    const Look& l = looks[s];
    KitPanel(f, 0, s * strip, width, strip, l.ramp, l.fill, l.light, l.dark);
    // With strip 40 and label size 18, the normal strip's baseline is 40 + 20 + 7 = 67. The
    // pressed strip moves the label and the key one pixel right and down.
    const int baseline = s * strip + strip / 2 + labelSize * 2 / 5 + l.shift;
    DrawKitTextCentred(f, label, width / 2 + l.shift, baseline,
                       TextStyle{labelSize, l.inkRamp, l.inkLow, l.inkHigh, RampColour(kRampGrey, 1)});
    if (key.empty()) continue;
    const TextStyle small{11, l.inkRamp, l.inkLow - 3, l.inkHigh - 3, RampColour(kRampGrey, 1)};
    // Right-aligns the key so its pen ends 7 pixels inside the right edge, at size 11 and with ink
    // three ramp positions below the label's.
    DrawKitText(f, key, width - 7 - MeasureKitText(key, small) + l.shift, baseline, small);
  }
  return f;
}

