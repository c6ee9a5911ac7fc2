// The katakana name entry: a new hero's name, or a unit's new name in rename mode.
#pragma once

#include "engine/types.h"

// Entry task (id 4), queued by the hero choice and by renaming; reads g_sceneHandover.
i32 EnterNameEntryScene(i32 counter);
// Draw task (4); with 1 draws the scene for the confirmation (no help bar, cursor or buttons).
// Answers 2.
i32 DrawNameEntryScene(i32 confirming);
// The scene's background on the back buffer, with the kana panel when asked.
void DrawNameEntryBackground(int withFrame);
// Transition step: copies the back buffer onto the screen; answers 0.
i32 CopyBackBufferToScreen(i32 step);
// A button for every kana entry that is not a blank; 0, or -1.
int CreateKanaButtons();
// Input task (5): 0 stay, 1 the scene was left, -1 fatal.
i32 HandleNameEntryInput(i32 counter);
// 1 when the name is a reserved name, or (checkUnits) the name of a unit 0..37 other than the one
// being renamed or of a hire offer; 0 when free. Names compare as whole strings.
int IsNameTaken(const char* name, int checkUnits);
