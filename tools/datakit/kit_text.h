// Text of our own drawn into the stand-in pictures with the TrueType font: titles, button labels
// and message texts.
#pragma once

#include <string_view>

#include "tools/datakit/kit_picture.h"

struct TextStyle {
  int pixelSize = 16;
  int ramp = 1;       // the ink's colour ramp
  int low = 9;        // ramp positions for faint and full coverage
  int high = 15;
  int shadow = -1;    // colour of a one-pixel shadow down and right, or -1 for none
};

// The pen advance of a UTF-8 text.
int MeasureKitText(std::string_view utf8, const TextStyle& style);
// Draws a UTF-8 text with its pen starting at x and its baseline at row `baseline`; returns the
// pen position after it.
int DrawKitText(KitFrame& frame, std::string_view utf8, int x, int baseline, const TextStyle& style);
// Centred on column centreX.
void DrawKitTextCentred(KitFrame& frame, std::string_view utf8, int centreX, int baseline,
                        const TextStyle& style);
