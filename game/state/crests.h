// Crest training and fusion.
#pragma once

#include "game/state/records.h"

// A unit without a crest takes the crest (answer 0); a unit whose crest requires this crest fuses
// into the next crest, which is the answer; either way the unit is recalculated. Otherwise nothing
// changes and the answer is 0.
int TrainCrest(UnitRecord* unit, int crest);
// 1 when the unit has no crest or the crest is the one its crest requires (the first game allows
// the latter only from turn 15).
int CanTakeCrest(int unitCrest, int crest);
