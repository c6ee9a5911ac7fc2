// The hero choice of a new game: two heroes side by side and an animated figure between them that
// flies into the chosen one.
#pragma once

#include "engine/types.h"

// Task queued for an empty slot: queues the scene's set-up; answers 1.
i32 QueueHeroChoice(i32 counter);
// Set-up task (4); 1, or -1.
i32 EnterHeroChoiceScene(i32 counter);
// Background, the two hero buttons and the scene's tasks, dissolved in at 70 + extraMs ms a step;
// 0, or -1.
int OpenHeroChoice(i32 extraMs);
// Task queued by the name entry's back: the hero choice again (the typed name stays); 1, or -1.
i32 ReturnToHeroChoice(i32 counter);
// Draw task (4): 0, 1 when the name entry was queued, -1.
i32 DrawHeroChoiceScene(i32 counter);
// The two hero pictures, the selected one (0 or 1) plain and the other through the checker pattern.
void DrawHeroButtons(i32 selection);
// Input task (5); answers 0.
i32 HandleHeroChoiceInput(i32 counter);
