/*
 * Targeting for the AI and the hero works through teams' leaders (members[0]) and straight lines
 * on the map. FindNearestTeam serves both the enemy and the ally lookup. LeaderPos and
 * FindFlankPoint then read the leader of the team it picks. When no team qualifies, the team
 * itself is returned, so the position reported is this team's own leader.
 */
#include "game/dungeon/targeting.h"

#include <initializer_list>

#include "game/dungeon/directions.h"
#include "game/state/dungeon_records.h"
#include "game/dungeon/map_probes.h"
#include "game/state/teams.h"

namespace {

// Distance is measured from this team's leader, even a dead one. A candidate leader must be in
// 1..kUnitCount-1 and have HP. The first candidate found is taken, and only a strictly nearer one
// replaces it, so ties keep the lower team index.
int FindNearestTeam(int team, bool sameSide) {
  const TeamRecord& own = g_teams[team];
  const UnitRecord* leader = &g_units[own.members[0]];
  int best = team;
  int bestDistance = 0;
  for (int t = 0; t < kTeamCount; ++t) {
    if (t == team) continue;
    const TeamRecord& other = g_teams[t];
    if ((other.side == own.side) != sameSide) continue;
    const int l = other.members[0];
    if (l == 0 || l >= kUnitCount || g_units[l].hp == 0) continue;
    const int distance = GetUnitDistance(leader, &g_units[l]);
    if (best == team || distance < bestDistance) {
      best = t;
      bestDistance = distance;
    }
  }
  return best;
}

int LeaderPos(int team, i32* x, i32* y) {
  const UnitRecord& leader = g_units[g_teams[team].members[0]];
  *x = leader.x;
  *y = leader.y;
  return leader.hp == 0 ? 1 : 0;
}

}  // namespace

void CountAdjacentUnits(const UnitRecord* unit, int* enemies, int* allies) {
  *enemies = 0;
  *allies = 0;
  for (int d = 0; d < 8; ++d) {
    int cell = 0;
    // Probe codes 8 + d match the hero's step codes.
    const ProbeResult r = ProbeDirection(unit, 8 + d, &cell);
    if (r == PROBE_ENEMY) ++*enemies;
    if (r == PROBE_ALLY) ++*allies;
  }
}

int FindEnemyInLine(const UnitRecord* unit, int range, int* steps) {
  // best starts at range + 1, so with no enemy found steps = range + 1. The inner loop's i < best
  // keeps later lines from looking past the closest find. Example: range 8 with an enemy at i = 2
  // gives best 2, and later lines then check only i = 0 and 1, so on a tie the earlier direction
  // wins.
  int best = range + 1;
  int result = 0;
  for (int d = 0; d < 8; ++d) {
    const int dx = g_dirDx[d];
    const int dy = g_dirDy[d];
    int x = unit->x;
    int y = unit->y;
    for (int i = 0; i < range && i < best; ++i) {
      x += dx;
      y += dy;
      if (x < 0 || x >= kMapSize || y < 0 || y >= kMapSize) break;
      const MapCell& cell = g_map[y * kMapSize + x];
      if ((cell.flags & CELL_BLOCKED) != 0) break;
      if (cell.occupant != 0 && !IsSameSide(unit, &g_units[cell.occupant])) {
        best = i;
        result = ACTION_ATTACK + d;
        break;
      }
    }
  }
  *steps = best;
  return result;
}

int FindNearestEnemyTeam(int team) { return FindNearestTeam(team, false); }

int FindNearestAllyTeam(int team) { return FindNearestTeam(team, true); }

int GetEnemyLeaderPos(int team, const UnitRecord* unit, i32* x, i32* y) {
  return LeaderPos(FindNearestEnemyTeam(team), x, y);
}

int GetAllyLeaderPos(int team, const UnitRecord* unit, i32* x, i32* y) {
  return LeaderPos(FindNearestAllyTeam(team), x, y);
}

int FindFlankPoint(int team, const UnitRecord* unit, i32* x, i32* y) {
  const UnitRecord& e = g_units[g_teams[FindNearestEnemyTeam(team)].members[0]];
  *x = e.x;
  *y = e.y;
  // When the unit is next to the leader, the leader's own cell is returned. Otherwise the points 5
  // cells away at facing + 2, + 4 and + 6 are compared by Chebyshev distance to the unit, and the
  // first wins a tie.
  if (!IsUnitInBox(unit, e.x, e.y, 1)) {
    int bestDistance = -1;
    for (const int turn : {2, 4, 6}) {
      const int d = (e.action + turn) & 7;
      i32 px = e.x;
      i32 py = e.y;
      for (int k = 0; k < 5; ++k) OffsetByDirection(&px, &py, d);
      const int distance = GetChebyshevDistance(unit->x, unit->y, px, py);
      if (bestDistance < 0 || distance < bestDistance) {
        bestDistance = distance;
        *x = px;
        *y = py;
      }
    }
  }
  return e.hp == 0 ? 1 : 0;
}
