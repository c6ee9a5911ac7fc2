/*
 * Builds floor shapes from the layout grid primitives: rooms and corridors carved at level 1,
 * mounds stacked from rings that only raise cells, and pits from rings that only lower them. The
 * scatter functions centre each shape on a random carved cell, so carving has to come first. Every
 * size and position is drawn from g_random in a fixed order per call.
 */
#include "game/dungeon/layout_shapes.h"

#include "engine/random.h"
#include "game/dungeon/layout_grid.h"

void CarveRoomPair(i32 x0, i32 y0, i32 x1, i32 y1, i32 roomW, i32 roomH, i32 brushW, i32 brushH) {
  FillGridRect(x0 - roomW / 2, y0 - roomH / 2, roomW, roomH, 1, kClipMoveInside);
  FillGridRect(x1 - roomW / 2, y1 - roomH / 2, roomW, roomH, 1, kClipMoveInside);
  CarveGridPath(x0, y0, x1, y1, brushW, brushH, 1);
}

void CarveRoomWalk(i32 x, i32 y, i32 roomW, i32 roomH, i32 offsetW, i32 offsetH, i32 steps, i32 stepLength,
                   i32* endX, i32* endY) {
  for (i32 i = 0; i < steps; ++i) {
    // Offsets between offset + 1 and half the room keep the point inside its room. Each step heads
    // toward the grid's middle on both axes: on a 40-wide grid, x 10 with stepLength 8 moves to 10
    // + Range(4, 8).
    const i32 oy = g_random.Range(offsetH + 1, roomH / 2);
    const i32 ox = g_random.Range(offsetW + 1, roomW / 2);
    FillGridRect(x - ox, y - oy, roomW, roomH, 1, kClipMoveInside);
    const i32 sx = g_random.Range(stepLength / 2, stepLength);
    const i32 nx = x < g_layoutGrid.width / 2 ? x + sx : x - sx;
    const i32 sy = g_random.Range(stepLength / 2, stepLength);
    const i32 ny = y < g_layoutGrid.height / 2 ? y + sy : y - sy;
    CarveGridPath(x, y, nx, ny, offsetW, offsetH, 1);
    x = nx;
    y = ny;
  }
  *endX = x;
  *endY = y;
}

void RaiseMound(i32 height, i32 x, i32 y, i32 w, i32 h, int keepInside) {
  if (w < 1) w = 1;
  if (h < 1) h = 1;
  // Odd heights go up one, 3 becoming 4. Ring k widens the rectangle by k on each side at level
  // height - k; height 4 with a 2 x 2 core gives levels 4, 3, 2, 1 over squares of 2, 4, 6 and 8.
  if (height % 2 != 0) ++height;
  const LayoutGrid& g = g_layoutGrid;
  i32 cornerX = x - w / 2;
  i32 cornerY = y - h / 2;
  if (keepInside) {
    // With keepInside the corner is pulled back so the outer rings land inside the grid, and rings
    // are moved rather than cut.
    if (cornerX - height - 1 < g.originX) cornerX = g.originX + height - 1;
    if (cornerX + w / 2 + height - 1 >= g.width) cornerX = g.width - w / 2 - height + 1;
    if (cornerY - height - 1 < g.originY) cornerY = g.originY + height - 1;
    if (cornerY + h / 2 + height - 1 >= g.height) cornerY = g.height - h / 2 - height + 1;
  }
  const int clipMode = keepInside ? kClipMoveInside : kClipIntersect;
  for (i32 k = 0; k < height; ++k)
    RaiseGridRect(cornerX - k, cornerY - k, w + 2 * k, h + 2 * k, static_cast<u8>(height - k), clipMode);
}

void DigPit(i32 x, i32 y, i32 w, i32 h, i32 depth) {
  if (w < 1) w = 1;
  if (h < 1) h = 1;
  // Even depths go up one, 2 becoming 3; rings only lower, so the centre stays the deepest.
  if (depth % 2 == 0) ++depth;
  i32 k = 0;
  int lowered = LowerGridRect(x - w / 2, y - h / 2, w, h, static_cast<u8>(depth), kClipIntersect);
  // Each ring is one level less deep; the rings stop at the first one that lowers nothing, at the
  // latest at level 255, which no cell exceeds.
  while (lowered) {
    ++k;
    lowered = LowerGridRect(x - w / 2 - k, y - h / 2 - k, w + 2 * k, h + 2 * k, static_cast<u8>(depth + k),
                            kClipIntersect);
  }
}

void PlaceMoundAndPit(i32 x, i32 y, i32 w, i32 h, i32 height) {
  // The pit lowers first; the mound's rings then keep the higher value per cell, and both are cut
  // at the edge rather than moved.
  DigPit(x, y, w, h, 1);
  RaiseMound(height, x, y, w, h, 0);
}

namespace {

// count times: a carved cell, then a level and a size (height before width) drawn in that order,
// handed to place; stops when no cell is carved.
template <typename Place>
void ScatterAroundCarvedCells(i32 count, i32 low, i32 high, i32 maxW, i32 maxH, Place place) {
  for (i32 i = 0; i < count; ++i) {
    i32 x = 0;
    i32 y = 0;
    if (RandomCellNotValue(0, &x, &y) == -1) return;
    const i32 level = g_random.Range(low, high);
    const i32 h = g_random.Range(maxH / 2, maxH);
    const i32 w = g_random.Range(maxW / 2, maxW);
    place(x, y, w, h, level);
  }
}

}  // namespace

void ScatterMounds(i32 count, i32 lowHeight, i32 highHeight, i32 maxW, i32 maxH) {
  // Mounds are kept inside the grid, while pits are cut at its edge.
  ScatterAroundCarvedCells(count, lowHeight, highHeight, maxW, maxH,
                           [](i32 x, i32 y, i32 w, i32 h, i32 height) { RaiseMound(height, x, y, w, h, 1); });
}

void ScatterPits(i32 count, i32 lowDepth, i32 highDepth, i32 maxW, i32 maxH) {
  ScatterAroundCarvedCells(count, lowDepth, highDepth, maxW, maxH,
                           [](i32 x, i32 y, i32 w, i32 h, i32 depth) { DigPit(x, y, w, h, depth); });
}
