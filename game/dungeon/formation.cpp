/*
 * Builds at compile time, for each of eight leader facings, the map offset of every 7x7 formation
 * offset, then places a unit at its leader's position plus the offset for the leader's facing.
 * Facings 1, 3, 5 and 7 rotate the offset exactly, while 0, 2, 4 and 6 read hand-made tables. A
 * second function turns two points into a step code.
 */
#include "game/dungeon/formation.h"

#include <array>

#include "game/state/records.h"

namespace {

using Grid = std::array<std::array<i8, 7>, 7>;  // [fy + 3][fx + 3]

// The hand-made tables of facing 0.
constexpr Grid kX0 = {{
    {-5, -4, -4, -3, -3, -2, -2},
    {-4, -3, -3, -2, -1, 0, 0},
    {-4, -3, -2, -1, 0, 1, 2},
    {-3, -2, -1, 0, 1, 2, 3},
    {-2, -1, 0, 1, 2, 3, 4},
    {0, 0, 1, 2, 3, 3, 4},
    {2, 2, 3, 3, 4, 4, 5},
}};
constexpr Grid kY0 = {{
    {-2, -2, -3, -3, -4, -4, -5},
    {0, 0, -1, -2, -3, -3, -4},
    {2, 1, 0, -1, -2, -3, -4},
    {3, 2, 1, 0, -1, -2, -3},
    {4, 3, 2, 1, 0, -1, -2},
    {4, 3, 3, 2, 1, 0, 0},
    {5, 4, 4, 3, 3, 2, 2},
}};

struct Offset {
  i8 x;
  i8 y;
};

// Straight facings turn exactly; the diagonal ones come from the facing-0 tables (facing 4 is its
// mirror image, not a quarter turn of facing 2).
constexpr Offset Rotate(int facing, int fx, int fy) {
  const int r = fy + 3;
  const int c = fx + 3;
  switch (facing) {
    case 0: return {kX0[r][c], kY0[r][c]};
    case 1: return {static_cast<i8>(fx), static_cast<i8>(fy)};
    // Facings 2 and 6 turn facing 0's result a quarter each way; for example, fx=1, fy=0 reads (1,
    // -1) at facing 0, so facing 2 gives (1, 1) and facing 6 gives (-1, -1).
    case 2: return {static_cast<i8>(-kY0[r][c]), kX0[r][c]};
    case 3: return {static_cast<i8>(-fy), static_cast<i8>(fx)};
    case 4: return {kX0[6 - r][c], kY0[6 - r][c]};
    case 5: return {static_cast<i8>(-fx), static_cast<i8>(-fy)};
    case 6: return {kY0[r][c], static_cast<i8>(-kX0[r][c])};
    default: return {static_cast<i8>(fy), static_cast<i8>(-fx)};
  }
}

struct Tables {
  i8 x[8][7][7];
  i8 y[8][7][7];
};

constexpr Tables BuildTables() {
  Tables t{};
  for (int f = 0; f < 8; ++f)
    for (int fy = -3; fy <= 3; ++fy)
      for (int fx = -3; fx <= 3; ++fx) {
        const Offset o = Rotate(f, fx, fy);
        t.x[f][fy + 3][fx + 3] = o.x;
        t.y[f][fy + 3][fx + 3] = o.y;
      }
  return t;
}

// Rotate and BuildTables are constexpr, so this is filled at compile time; the exported references
// below point into it.
constexpr Tables kTables = BuildTables();

}  // namespace

const i8 (&g_formationRotX)[8][7][7] = kTables.x;
const i8 (&g_formationRotY)[8][7][7] = kTables.y;

// members[0] == 0 means no leader; the leader's facing is the low three bits of its action.
int GetFormationSlotPos(int team, int unitIndex, i32* x, i32* y) {
  const UnitRecord& unit = g_units[unitIndex];
  if (team < 0 || team >= kTeamCount || g_teams[team].members[0] == 0) {
    *x = unit.x;
    *y = unit.y;
    return 1;
  }
  const UnitRecord& leader = g_units[g_teams[team].members[0]];
  const int f = leader.action & 7;
  const int r = unit.formY + 3;
  const int c = unit.formX + 3;
  if (r < 0 || r > 6 || c < 0 || c > 6) {  // offsets outside the formation grid stand on the leader
    *x = leader.x;
    *y = leader.y;
    return 0;
  }
  *x = leader.x + g_formationRotX[f][r][c];
  *y = leader.y + g_formationRotY[f][r][c];
  return 0;
}

// Only the signs of the differences count: same x gives 13 toward larger y or 9 toward smaller,
// same y gives 11 or 15, and diagonals give 8, 10, 12 or 14; for example, (0,0) to (3,5) gives 12.
int GetStepToward(int x0, int y0, int x1, int y1) {
  if (x0 == x1 && y0 == y1) return 0;
  if (x0 == x1) return y0 < y1 ? 13 : 9;
  if (y0 == y1) return x0 < x1 ? 11 : 15;
  if (x0 > x1) return y0 < y1 ? 14 : 8;
  return y0 < y1 ? 12 : 10;
}
