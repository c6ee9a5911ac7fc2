// The two heroes as small portraits: hero 0 a young knight with short brown hair in blue armour,
// hero 1 a knight with long red hair in violet armour.
#pragma once

#include "tools/datakit/kit_picture.h"

// Draws the hero's bust into the rectangle (x, y, w, h) of the frame.
void DrawHeroPortrait(KitFrame& f, int x, int y, int w, int h, int hero);
