// Smoothing of the layout grid: no floor cell ends two or more levels above its right, lower or
// lower-right neighbour, and one-cell dents between equal cells are filled.
#pragma once

#include "engine/types.h"

// Repeats both passes until they change nothing (at most 1000 times).
void SmoothMap(u8* grid, i32 width, i32 height);
i32 SmoothHeightPass(u8* grid, i32 width, i32 height);
i32 FillDentsPass(u8* grid, i32 width, i32 height);
// When a and b differ by 2 or more, the lower becomes the higher minus 1; 1 when changed.
int RaiseLowerOfPair(u8* a, u8* b);
// When a = b and c < a, c rises by 1; 1 when changed.
int RaiseDentCell(u8* c, u8 a, u8 b);
