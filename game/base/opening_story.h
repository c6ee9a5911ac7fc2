// Game I's opening story, told between the save-slot screen and the hero choice of a new game.
#pragma once

#include "engine/types.h"

// Set-up task (4) of the story; 1, or -1.
i32 StartOpeningStory(i32 counter);
