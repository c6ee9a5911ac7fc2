// The title cards' plates: a dungeon's name over a rule with the "B" of its floor at the right, and
// the big digits of the floor number. The card draws a plate at its x and the number 430 pixels to
// the right of it, 32 pixels a digit, both on one row; the base's entry card and the dungeon's
// descent card share the layout in their own colours.
#pragma once

#include <string_view>

#include "tools/datakit/kit_picture.h"
#include "tools/datakit/kit_text.h"

// Where a plate writes the name and the "B".
constexpr int kPlateNameX = 60;
constexpr int kPlateMarkX = 402;

struct KitPlateLook {
  TextStyle name;
  TextStyle floorMark;  // the "B" and the digits
  int ruleColour;
};

// withFloor false: no "B" (the ranking battle's plate).
KitFrame KitTitlePlate(std::string_view name, bool withFloor, const KitPlateLook& look);
KitFrame KitTitleDigit(int digit, const KitPlateLook& look);
