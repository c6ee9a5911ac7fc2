// Game I's opening story, told between the save-slot screen and the hero choice of a new game: a
// tall picture of text rolls up over the story's background, its edges fading into the dark.
#pragma once

#include "engine/types.h"

// The line counter at which Esc puts the roll: past the end of the story picture.
constexpr i32 kStorySkipLine = 1440;

// Set-up task (4) of the story; 1, or -1.
i32 StartOpeningStory(i32 counter);
// Draw task (4): one line further each frame; 0 while the roll runs, 1 when the hero choice was
// queued, -1.
i32 OpeningScrollFrame(i32 counter);
// Input task (5): buttons and keys speed the roll up or skip it; answers 0.
i32 OpeningScrollInput(i32 counter);
// Before-step callback of the story's band transitions: the story's background on the screen;
// answers 2.
i32 OpeningScrollFadeStep(i32 step);
// The story's cursor and scene pictures, with the palette; 0 or -1.
int LoadStoryResources();
