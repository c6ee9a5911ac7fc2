// The regular edition's way down the cave: from one floor straight to the next.
#pragma once

#include "game/state/records.h"

// A member of the player's team as it arrives on the next floor: after a cleared floor everybody
// comes back in good shape; otherwise the battle is counted and the wounded recover only partly.
void RestoreMemberForNextFloor(UnitRecord& unit, int floorCleared);

// Set by the first descent onto the second floor in a run of the program, which shows its notice;
// never cleared and not saved.
extern u8 g_secondFloorNoticeShown;
