/*
 * Smooths the layout grid in place, scanning from the top left, so a cell changed early is seen
 * again by later windows of the same pass. SmoothHeightPass narrows steps to one level toward the
 * right, lower and lower-right neighbours; FillDentsPass lifts cells by one inside each 3 x 3
 * window; SmoothMap repeats both until a round changes nothing.
 */
#include "game/dungeon/layout_smoothing.h"

int RaiseLowerOfPair(u8* a, u8* b) {
  // Sums are in int, so 255 beside 254 never wraps; a 5 beside a 2 makes the 2 a 4.
  if (*a >= *b + 2) {
    *b = static_cast<u8>(*a - 1);
    return 1;
  }
  if (*b >= *a + 2) {
    *a = static_cast<u8>(*b - 1);
    return 1;
  }
  return 0;
}

int RaiseDentCell(u8* c, u8 a, u8 b) {
  if (a == b && *c < a) {
    ++*c;
    return 1;
  }
  return 0;
}

i32 SmoothHeightPass(u8* grid, i32 width, i32 height) {
  i32 changes = 0;
  for (i32 y = 0; y + 1 < height; ++y) {
    for (i32 x = 0; x + 1 < width; ++x) {
      u8* c = grid + y * width + x;
      // Only floor cells start a pair, but a 0 neighbour can still be raised: a 3 beside 0 turns
      // the 0 into floor at 2.
      if (*c == 0) continue;
      changes += RaiseLowerOfPair(c, c + 1);
      changes += RaiseLowerOfPair(c, c + width);
      changes += RaiseLowerOfPair(c, c + width + 1);
    }
  }
  return changes;
}

i32 FillDentsPass(u8* grid, i32 width, i32 height) {
  i32 changes = 0;
  for (i32 y = 0; y + 2 < height; ++y) {
    for (i32 x = 0; x + 2 < width; ++x) {
      u8* w = grid + y * width + x;
      // The window's cells by their offsets (column, row) from the corner.
      auto at = [w, width](int col, int row) -> u8* { return w + row * width + col; };

      u8* t = at(1, 0);
      // Read before the straight pair, so a cell just raised from 0 takes only that test and not
      // the diagonal ones.
      const bool topWasFloor = *t != 0;
      changes += RaiseDentCell(t, *at(0, 0), *at(2, 0));
      if (topWasFloor) {
        changes += RaiseDentCell(t, *at(0, 0), *at(2, 1));
        changes += RaiseDentCell(t, *at(0, 1), *at(2, 0));
      }

      u8* m = at(0, 1);
      const bool leftWasFloor = *m != 0;
      changes += RaiseDentCell(m, *at(0, 0), *at(0, 2));
      if (leftWasFloor) {
        changes += RaiseDentCell(m, *at(0, 0), *at(1, 2));
        changes += RaiseDentCell(m, *at(1, 0), *at(0, 2));
      }

      u8* c = at(1, 1);
      if (*c != 0) {
        changes += RaiseDentCell(c, *at(0, 0), *at(2, 2));
        changes += RaiseDentCell(c, *at(0, 0), *at(2, 1));
        changes += RaiseDentCell(c, *at(0, 0), *at(1, 2));
        changes += RaiseDentCell(c, *at(0, 1), *at(2, 0));
        changes += RaiseDentCell(c, *at(1, 0), *at(0, 2));
        changes += RaiseDentCell(c, *at(2, 0), *at(0, 2));
      }
    }
  }
  return changes;
}

void SmoothMap(u8* grid, i32 width, i32 height) {
  for (int i = 0; i < 1000; ++i) {
    const i32 changes = SmoothHeightPass(grid, width, height) + FillDentsPass(grid, width, height);
    if (changes == 0) break;
  }
}
