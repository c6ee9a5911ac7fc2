// Drawing helpers shared by the makers of the stand-in pictures: rectangles, bevelled panels and
// four-strip button pictures.
#pragma once

#include <string_view>

#include "tools/datakit/kit_picture.h"

void KitFillRect(KitFrame& f, int x, int y, int w, int h, int colour);
void KitFrameRect(KitFrame& f, int x, int y, int w, int h, int colour);
// A bevelled panel of one ramp: light top-left edges, dark bottom-right edges, filled inside.
void KitPanel(KitFrame& f, int x, int y, int w, int h, int ramp, int fill, int light, int dark);
// A button picture: four strips (disabled, normal, hover, pressed) with the label in each, and the
// name of its key, when given, small at the right.
KitFrame KitButton(int width, int strip, std::string_view label, int labelSize, std::string_view key = {});
