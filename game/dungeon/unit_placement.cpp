// Placing the teams of a floor and every unit on the map.
#include <algorithm>

#include "engine/random.h"
#include "game/state/dungeon_records.h"
#include "game/dungeon/floor_life_cycle.h"
#include "game/dungeon/formation.h"
#include "game/dungeon/map_probes.h"
#include "game/state/company_counts.h"

namespace {

// How far from the hero the fourth and later teams are placed, by dungeon; 5 in a ranking battle.
constexpr int kKeepAwayRadius[kDungeonCount] = {12, 8, 6, 6};
constexpr int kRankingKeepAwayRadius = 5;

}  // namespace

// Places only the leader, at (x, y) with a random facing; members just get random formation
// offsets, and PlaceAllUnits sets their cells later.
void PlaceTeamAt(int team, int x, int y) {
  TeamRecord& t = g_teams[team];
  // The facing is drawn also for a team without a leader (only a floor without monsters leaves one
  // so), which has nobody to turn.
  const u8 facing = static_cast<u8>(g_random.Range(0, 7));
  if (t.members[0] != 0) {
    UnitRecord& leader = g_units[t.members[0]];
    leader.x = static_cast<i16>(x);
    leader.y = static_cast<i16>(y);
    leader.action = facing;
  }
  for (int slot = 1; slot < kTeamMembers; ++slot) {
    if (t.members[slot] == 0) continue;
    UnitRecord& u = g_units[t.members[slot]];
    u.formX = static_cast<i8>(g_random.Range(-2, 2));
    u.formY = static_cast<i8>(g_random.Range(-2, 2));
  }
}

void PlaceTeams(int count) {
  const DungeonState& s = g_dungeonState;
  const int radius = g_progress.rankingBattle != 0 ? kRankingKeepAwayRadius
                                                   : kKeepAwayRadius[std::min<int>(s.dungeon, kDungeonCount - 1)];
  // Team 0 is not placed here; teams 1 to 3 go to key points 2, 3 and 1, and count is capped at
  // kTeamCount - 1.
  count = std::min(count, kTeamCount - 1);
  PlaceTeamAt(1, s.keyX[2], s.keyY[2]);
  if (count > 1) PlaceTeamAt(2, s.keyX[3], s.keyY[3]);
  if (count > 2) PlaceTeamAt(3, s.keyX[1], s.keyY[1]);
  const UnitRecord& hero = g_units[kHeroUnit];
  // Later teams take a cell from FindRandomFreeCell around the hero with the keep-away radius; a
  // team without a leader or cell is skipped and keeps its old position.
  for (int team = 4; team <= count; ++team) {
    if (g_teams[team].members[0] == 0) continue;
    i32 x = 0;
    i32 y = 0;
    if (FindRandomFreeCell(&x, &y, hero.x, hero.y, radius) < 0) continue;
    PlaceTeamAt(team, x, y);
  }
}

void PlaceAllUnits() {
  // Shots of every named unit are cleared before any team is walked.
  for (int i = 1; i < kUnitCount; ++i) {
    UnitRecord& u = g_units[i];
    if (u.name[0] == 0) continue;
    u.shotKind = 0;
    u.shotRange = 0;
  }
  for (int team = 0; team < kTeamCount; ++team) {
    TeamRecord& t = g_teams[team];
    t.order = 0;
    t.force = SumTeamForce(team);
    // Every member takes the leader's facing, which PlaceTeamAt drew.
    const u8 facing = g_units[t.members[0]].action & 7;
    for (int slot = 0; slot < kTeamMembers; ++slot) {
      const int i = t.members[slot];
      if (i == 0) continue;
      UnitRecord& u = g_units[i];
      if (slot != 0) {
        i32 x = u.x;
        i32 y = u.y;
        GetFormationSlotPos(team, i, &x, &y);
        u.x = static_cast<i16>(x);
        u.y = static_cast<i16>(y);
      }
      u.frame = static_cast<u8>(g_random.Range(0, 7));
      u.action = facing;
      u.state = UNIT_GOOD;
      u.trapLabel = 0;
      u.trapTimer = 0;
      // A fallen unit re-enters the floor with 1 hp.
      if (u.hp == 0) u.hp = 1;
      u.attackRecovery = 0;
      u.hpBarTimer = 0;
      u.stunTimer = 0;
      u.shotKind = 0;
      u.shotRange = 0;
      u.shotStep = 0;
      u.effectId = 0;
      u.effectFrame = 0;
      // PlaceUnitOnMap keeps the unit's cell when it is free or already its own; otherwise it
      // searches from the unit itself.
      const int cell = PlaceUnitOnMap(i, i);
      u.height = g_map[cell].height;
    }
  }
}
