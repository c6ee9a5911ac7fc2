// The first scene of every run: the maker's logo, then the title picture with its start and quit
// buttons.
#pragma once

#include "engine/types.h"

// The title's set-up task (frame task 4, queued by the first frame); 1, or -1.
i32 EnterTitleScene(i32 counter);
int PlayLogoSequence();
// Draw task (4); answers 0.
i32 DrawTitleScene(i32 counter);
// Input task (5): 0 stay, 1 the save-slot screen was queued, -1 quit (ends the program).
i32 HandleTitleInput(i32 counter);
