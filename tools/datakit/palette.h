// The game palette of the stand-in pictures: 16 ramps of 16 colours. Ramps 1 to 14 grow brighter
// upward; colour 16, the first of ramp 1, is the black of a cleared screen; colours 0 to 9 and 246
// to 255 are the system's (colour 0 black) and are set by the system at run time.
#pragma once

#include "tools/datakit/kit_picture.h"

// The game draws some things in fixed colours: the HP gauges fill with colours 38 and 39 and pulse
// their lost part through colours 81 to 92, which also light the highlighted rows. Green sits at
// ramp 2 and orange, the colour of the other highlights, at ramp 5: HP reads green on every class
// card, and the loss flickers orange.
enum Ramp : int {
  kRampSystem = 0,
  kRampGrey = 1,
  kRampGreen = 2,
  kRampRed = 3,
  kRampYellow = 4,
  kRampOrange = 5,
  kRampCyan = 6,
  kRampBlue = 7,
  kRampViolet = 8,
  kRampMagenta = 9,
  kRampBrown = 10,
  kRampSkin = 11,
  kRampOlive = 12,
  kRampSteel = 13,
  kRampLeaf = 14,
};

// The red, orange and blue ramps are deep: dark enough up to position 14 for white text on them,
// with a pale top colour.
bool IsDeepRamp(int ramp);
// The faintest position of text shaded from `low` up in a ramp: text in a deep ramp takes its pale
// top colour alone, the only one of the ramp that reads on dark ground.
int InkLow(int ramp, int low);

// Colour `position` (0 darkest .. 15 brightest) of a ramp.
constexpr int RampColour(int ramp, int position) { return ramp * 16 + position; }

const KitPalette& GamePalette();
