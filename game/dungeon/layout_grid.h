// The byte grid that a floor's layout is carved in before it becomes the map: 0 is no floor, a
// value v >= 1 is floor at level v (height v - 1 on the map). Grid cell (gx, gy) lands on map cell
// (gx + 1, gy + 1).
#pragma once

#include "engine/types.h"

struct LayoutGrid {
  u8* cells = nullptr;  // row after row, row length = width
  i32 originX = 0;      // always 0
  i32 originY = 0;
  i32 width = 0;
  i32 height = 0;
};

extern LayoutGrid g_layoutGrid;

// Clip modes of the rectangle primitives.
constexpr int kClipIntersect = 0;  // cut the rectangle to its intersection with the grid
constexpr int kClipMoveInside = 1; // move a rectangle that sticks out back inside, then cut it

void SetGridCanvas(u8* cells, i32 width, i32 height);
void FillGridRect(i32 x, i32 y, i32 w, i32 h, u8 value, int clipMode);
// Raises cells to value (cell := max(cell, value)).
void RaiseGridRect(i32 x, i32 y, i32 w, i32 h, u8 value, int clipMode);
// Lowers cells to value (cell := min(cell, value)); 1 when a cell changed.
int LowerGridRect(i32 x, i32 y, i32 w, i32 h, u8 value, int clipMode);
// A cell whose value differs from v, found by random tries and then a scan; -1 when every cell is v.
int RandomCellNotValue(u8 v, i32* x, i32* y);
// Drags a brush of bw x bh cells from around (x0, y0) to around (x1, y1), filling with value.
void CarveGridPath(i32 x0, i32 y0, i32 x1, i32 y1, i32 bw, i32 bh, u8 value);
