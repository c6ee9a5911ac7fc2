// The two heroes as small portraits: hero 0 a young knight with short brown hair in blue armour,
// hero 1 a knight with long red hair in violet armour. Every picture of a hero (the hero choice, the
// save slots, the name entry, the portraits of the base's lists and detail page, the figures on a
// floor) takes the hero's look from here.
#pragma once

#include "tools/datakit/kit_picture.h"

struct HeroLook {
  int hairRamp, armourRamp, backRamp;
  bool longHair;
};

const HeroLook& HeroLookOf(int hero);

// Draws the hero's bust into the rectangle (x, y, w, h) of the frame.
void DrawHeroPortrait(KitFrame& f, int x, int y, int w, int h, int hero);
