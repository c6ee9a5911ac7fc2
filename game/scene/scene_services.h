// Small scene services that every scene shares: melting the back buffer in, melting to a plain
// colour, clearing and presenting the screen, and the mouse-cursor task.
#pragma once

#include "engine/types.h"

// Draws the scene picture (when picture >= 0) on the back buffer, then melts the back buffer onto the
// screen at 30 + extraMs ms a step; 0 or -1.
int MeltInScene(i32 extraMs, i32 picture);
// Fills the back buffer with the colour, melts it in at 20 + extraMs ms a step, then clears and
// presents the screen; 0 or -1.
int MeltToColour(i32 extraMs, u8 colour);
// Clears the screen to colour 16 and presents it; 0, or -1 when the program is closing.
int ClearAndPresent();
// Frame task 1: the cursor picture at the mouse; answers 0.
i32 DrawMouseCursor(i32 counter);
