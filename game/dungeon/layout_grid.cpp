/*
 * Rectangle primitives and searches over the global layout grid: fill, raise to a level, lower to
 * a level, find a cell that differs from a value, and drag a brush along a random path. Every
 * rectangle is first clipped against the grid's own bounds by ClipRectRecord in the chosen mode,
 * so the loops write only inside the grid. SetGridCanvas has to come first, since every other call
 * goes through g_layoutGrid.cells.
 */
#include "game/dungeon/layout_grid.h"

#include <algorithm>
#include <cstdlib>

#include "engine/random.h"
#include "engine/surface.h"

LayoutGrid g_layoutGrid;

namespace {

// The rectangle clipped to the grid; an empty result has a width or height below 1.
SurfaceDesc ClipToGrid(i32 x, i32 y, i32 w, i32 h, int clipMode) {
  SurfaceDesc clip;
  clip.x = g_layoutGrid.originX;
  clip.y = g_layoutGrid.originY;
  clip.width = g_layoutGrid.width;
  clip.height = g_layoutGrid.height;
  SurfaceDesc rect;
  rect.x = x;
  rect.y = y;
  rect.width = w;
  rect.height = h;
  ClipRectRecord(clip, &rect, clipMode);
  return rect;
}

// Row-major and unchecked; callers pass clipped or in-range coordinates.
u8* Cell(i32 x, i32 y) { return g_layoutGrid.cells + y * g_layoutGrid.width + x; }

// The brush corner's next step along one axis: toward the target, or onward when on it.
i32 StepToward(i32 value, i32 target, i32 step) { return value > target ? value - step : value + step; }

}  // namespace

void SetGridCanvas(u8* cells, i32 width, i32 height) {
  g_layoutGrid = LayoutGrid{cells, 0, 0, width, height};
}

void FillGridRect(i32 x, i32 y, i32 w, i32 h, u8 value, int clipMode) {
  const SurfaceDesc r = ClipToGrid(x, y, w, h, clipMode);
  for (i32 row = r.y; row < r.y + r.height; ++row)
    for (i32 col = r.x; col < r.x + r.width; ++col) *Cell(col, row) = value;
}

void RaiseGridRect(i32 x, i32 y, i32 w, i32 h, u8 value, int clipMode) {
  const SurfaceDesc r = ClipToGrid(x, y, w, h, clipMode);
  for (i32 row = r.y; row < r.y + r.height; ++row)
    for (i32 col = r.x; col < r.x + r.width; ++col) *Cell(col, row) = std::max(*Cell(col, row), value);
}

int LowerGridRect(i32 x, i32 y, i32 w, i32 h, u8 value, int clipMode) {
  const SurfaceDesc r = ClipToGrid(x, y, w, h, clipMode);
  int lowered = 0;
  for (i32 row = r.y; row < r.y + r.height; ++row) {
    for (i32 col = r.x; col < r.x + r.width; ++col) {
      if (*Cell(col, row) > value) {
        *Cell(col, row) = value;
        // Reports that something changed, not how much; DigPit stops its rings on 0.
        lowered = 1;
      }
    }
  }
  return lowered;
}

int RandomCellNotValue(u8 v, i32* x, i32* y) {
  const LayoutGrid& g = g_layoutGrid;
  // A 40 x 30 grid gets 2200 random tries; only when all miss does the scan from the top left
  // decide, so -1 means no cell differs.
  const i32 tries = g.width * g.height + 1000;
  for (i32 i = 0; i < tries; ++i) {
    const i32 cx = g_random.Range(g.originX, g.originX + g.width - 1);
    const i32 cy = g_random.Range(g.originY, g.originY + g.height - 1);
    if (*Cell(cx, cy) != v) {
      *x = cx;
      *y = cy;
      return 0;
    }
  }
  for (i32 cy = 0; cy < g.height; ++cy) {
    for (i32 cx = 0; cx < g.width; ++cx) {
      if (*Cell(cx, cy) != v) {
        *x = cx;
        *y = cy;
        return 0;
      }
    }
  }
  return -1;
}

void CarveGridPath(i32 x0, i32 y0, i32 x1, i32 y1, i32 bw, i32 bh, u8 value) {
  // Halves are at least 1 so a one-cell brush still moves. A 4-wide brush from x 10 to 20 starts
  // its corner at 8, aims at 18 and steps 2 at a time on whichever axis the coin picks.
  const i32 halfW = std::max(bw / 2, 1);
  const i32 halfH = std::max(bh / 2, 1);
  i32 x = x0 - halfW;
  i32 y = y0 - halfH;
  const i32 tx = x1 - halfW;
  const i32 ty = y1 - halfH;
  do {
    FillGridRect(x, y, bw, bh, value, kClipMoveInside);
    const i32 r = g_random.Mod(100);
    if (r < 50)
      x = StepToward(x, tx, halfW);
    else
      y = StepToward(y, ty, halfH);
  } while (std::abs(x - tx) >= bw || std::abs(y - ty) >= bh);
  // The loop stops within a brush size of the target; these last steps and the fill at the target
  // corner make sure the end is covered.
  if (bw > 1) {
    x = StepToward(x, tx, halfW);
    FillGridRect(x, y, bw, bh, value, kClipMoveInside);
  }
  if (bh > 1) {
    y = StepToward(y, ty, halfH);
    FillGridRect(x, y, bw, bh, value, kClipMoveInside);
  }
  FillGridRect(tx, ty, bw, bh, value, kClipMoveInside);
}
