// The dungeon sheet's title cards: the descent card's plates (frames 32 + dungeon) and floor digits
// (37 + digit) and the card of a return to the base (36), drawn on white, and the boss fight's
// banner (68) with the label of its dungeon (69 + dungeon), drawn on black.
#pragma once

#include "tools/datakit/kit_picture.h"

// false when the frame is none of these.
bool MakeDungeonCardFrame(int number, KitFrame* out);
