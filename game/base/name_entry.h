// The katakana name entry: a new hero's name, or a unit's new name in rename mode.
#pragma once

#include "engine/types.h"

// Entry task (id 4), queued by the hero choice and by renaming; reads g_sceneHandover.
i32 EnterNameEntryScene(i32 counter);
// 1 when the name is the hero's or a reserved name, or (checkUnits) a hired unit's other than the
// one being renamed; 0 when free.
int IsNameTaken(const char* name, int checkUnits);
