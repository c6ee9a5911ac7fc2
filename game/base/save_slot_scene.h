#pragma once

#include "engine/types.h"

// The save-slot screen's set-up task (frame task 4), queued by the title.
i32 EnterSaveSlotScene(i32 counter);
// Loads a save slot for play; 0, or -1 (fatal).
int LoadGameFromSlot(int slot);
