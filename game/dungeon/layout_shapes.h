// The shapes carved into the layout grid: rooms joined by corridors, random walks of rooms, mounds
// and pits. All work on g_layoutGrid and draw from g_random.
#pragma once

#include "engine/types.h"

// A room around each end, joined by a corridor of brushW x brushH.
void CarveRoomPair(i32 x0, i32 y0, i32 x1, i32 y1, i32 roomW, i32 roomH, i32 brushW, i32 brushH);
// steps rooms, each joined to the next point by a corridor of offsetW x offsetH; the end point is
// the last point reached (the start when steps is 0).
void CarveRoomWalk(i32 x, i32 y, i32 roomW, i32 roomH, i32 offsetW, i32 offsetH, i32 steps, i32 stepLength,
                   i32* endX, i32* endY);
// A stepped mound of an even number of levels around (x, y).
void RaiseMound(i32 height, i32 x, i32 y, i32 w, i32 h, int keepInside);
// A stepped pit of an odd depth around (x, y).
void DigPit(i32 x, i32 y, i32 w, i32 h, i32 depth);
void PlaceMoundAndPit(i32 x, i32 y, i32 w, i32 h, i32 height);
void ScatterMounds(i32 count, i32 lowHeight, i32 highHeight, i32 maxW, i32 maxH);
void ScatterPits(i32 count, i32 lowDepth, i32 highDepth, i32 maxW, i32 maxH);
