// Cursor pictures: frame 0 the plain cursor, frame 1 a second colour, frame 2 the highlight drawn
// over frame 0; their palette is the scene's.
#pragma once

#include <vector>

#include "engine/types.h"

std::vector<u8> MakeTitleCursor();
// The same cursor with its fill in another colour ramp (each scene has its own cursor picture).
std::vector<u8> MakeCursorPicture(int ramp);
