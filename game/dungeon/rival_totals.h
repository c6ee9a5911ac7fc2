// The player's record against all rivals of the ranking together.
#pragma once

#include "engine/types.h"

// Over the 11 rivals' records: wins = the sum of wins, losses = the sum of (fights - wins); a
// running sum that leaves the range 0..2147483647 becomes 2147483646.
void SumRivalStats(i32* wins, i32* losses);
