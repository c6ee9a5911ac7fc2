// The eight directions: 0 to 7 step clockwise through a cell's neighbours, 0 being the step
// (-1, -1), which points straight up on the isometric screen.
#pragma once

#include "engine/types.h"

// Map steps.
extern const i8 g_dirDx[8];
extern const i8 g_dirDy[8];
// Screen pixels of a one-cell step.
extern const i8 g_dirScreenDx[8];
extern const i8 g_dirScreenDy[8];
