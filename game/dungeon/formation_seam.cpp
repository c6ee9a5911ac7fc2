// Stand-in until unit movement is built: the formation point is the leader's position moved by the
// unit's formation offsets, without turning them with the leader's facing.
#include "game/dungeon/formation.h"

#include "game/state/records.h"

int GetFormationSlotPos(int team, int unitIndex, i32* x, i32* y) {
  const UnitRecord& unit = g_units[unitIndex];
  if (team < 0 || team >= kTeamCount || g_teams[team].members[0] == 0) {
    *x = unit.x;
    *y = unit.y;
    return 1;
  }
  const UnitRecord& leader = g_units[g_teams[team].members[0]];
  *x = leader.x + unit.formX;
  *y = leader.y + unit.formY;
  return 0;
}

int GetStepToward(int x0, int y0, int x1, int y1) {
  if (x0 == x1 && y0 == y1) return 0;
  if (x0 == x1) return y0 < y1 ? 13 : 9;
  if (y0 == y1) return x0 < x1 ? 11 : 15;
  if (x0 > x1) return y0 < y1 ? 14 : 8;
  return y0 < y1 ? 12 : 10;
}
