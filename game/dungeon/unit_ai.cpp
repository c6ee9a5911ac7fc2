/*
 * Decides one move for a unit that the player does not command. RunUnitAi first lets some units
 * skip the tick (sluggish, monster, blind or hurt ones). It then sends a leader through
 * LeaderTactics or Chase, and a member to the orb, into Chase, or through a leashed search to
 * MemberTactics or Formation. A Decision holds the unit, its team, the tactic (the low 7 bits of
 * personality, overridden in places) and the search result. Its Roll and Roll2 choose between
 * Approach and Flee by percent.
 */
#include "game/dungeon/unit_ai.h"

#include "engine/random.h"
#include "game/state/dungeon_records.h"
#include "game/dungeon/floor_tables.h"
#include "game/dungeon/formation.h"
#include "game/dungeon/map_probes.h"
#include "game/dungeon/targeting.h"
#include "game/dungeon/unit_movement.h"
#include "game/dungeon/unit_traits.h"
#include "game/state/unit_slots.h"

#if KESTREL_GAME == 1
// Indexed by dungeon & 3; the two builds differ only in the fourth entry.
const u32 g_chaseTimeLimit[4] = {1800, 1400, 1500, 1500};
#else
const u32 g_chaseTimeLimit[4] = {1800, 1400, 1500, 1400};
#endif

namespace {

// Below this hp a unit is hurt, which changes its rolls and may stall it.
constexpr int kHurtHp = 50;

// One decision: the unit, its team and what the search found.
struct Decision {
  TeamRecord* team;
  UnitRecord* unit;
  int tactic;
  i32 sx;
  i32 sy;
  bool found;
  // Filled by the search; when nonzero, Roll2 may steer toward g_units at this index instead of
  // the target.
  int sameSideUnit;

  bool Hurt() const { return unit->hp < kHurtHp; }
  bool Monster() const { return unit->unitClass == CLASS_MONSTER; }
  bool ForceUp() const { return unit->state >= UNIT_FORCEUP_OPENING && unit->state <= UNIT_FORCEUP_REVENGE; }
  int TeamIndex() const { return static_cast<int>(team - g_teams); }
  const UnitRecord* Leader() const { return team->members[0] != 0 ? &g_units[team->members[0]] : nullptr; }

  void Search(int sight, const UnitRecord* leash) {
    sx = unit->x;
    sy = unit->y;
    found = FindNearestOtherSide(&sx, &sy, sight, leash, &sameSideUnit) >= 0;
  }

  void Steer(int x, int y) { SteerTowards(unit, x, y); }

  // The target mirrored through the unit: at (5, 5) with the target at (7, 6), the unit steers to
  // (3, 4).
  void Flee() { Steer(2 * unit->x - sx, 2 * unit->y - sy); }

  void Approach() {
    if (team->order == 2) return Flee();
    // A ranged unit keeps its distance.
    if (found && unit->attackType != ATTACK_MELEE && GetChebyshevDistance(unit->x, unit->y, sx, sy) <= 2)
      return Flee();
    Steer(sx, sy);
  }

  // p percent approach and the rest flee, except in team order 1, where tactic 2 flees 80 percent
  // and other tactics approach.
  void Roll(int p) {
    if (ForceUp()) return Approach();
    if (g_random.Mod(100) < p) return Approach();
    if (team->order != 1) return Flee();
    if (tactic == 2 && g_random.Mod(100) >= 20) return Flee();
    Approach();
  }

  void Roll2(int p) {
    if (ForceUp()) return Approach();
    // 40 percent steer to the ally found by the search, 60 percent approach.
    if (sameSideUnit != 0) {
      if (g_random.Mod(100) >= 60) return Steer(g_units[sameSideUnit].x, g_units[sameSideUnit].y);
      return Approach();
    }
    Roll(p);
  }

  void Wander() {
    const int dx = g_random.Range(-1, 1);
    const int dy = g_random.Range(-1, 1);
    Steer(unit->x + dx, unit->y + dy);
  }

  void Formation() {
    const int index = GetUnitIndex(unit);
    i32 x = 0;
    i32 y = 0;
    // A member with a slot position goes there if the cell is free, else toward its leader; a
    // leader, or a failed slot lookup, wanders.
    if (GetFormationSlotPos(TeamIndex(), index, &x, &y) == 0 && !IsTeamLeader(unit)) {
      if (IsCellFreeFor(index, x, y))
        Steer(x, y);
      else
        Steer(Leader()->x, Leader()->y);
      return;
    }
    Wander();
  }

  void MemberTactics() {
    switch (tactic) {
      case 0: {
        int enemies = 0;
        int allies = 0;
        CountAdjacentUnits(unit, &enemies, &allies);
        if (enemies - allies >= 2) return Roll(10);
        if (Hurt()) return Roll(Monster() ? 30 : 20);
        if (unit->unitClass == CLASS_SHOOTER) return Roll2(40);
        if (g_random.Mod(100) < 20) return Roll2(40);
        return Approach();
      }
      case 1:
        if (!Hurt()) return Approach();
        return Roll(Monster() ? 90 : 50);
      case 2:
        if (!Hurt()) return Approach();
        return Roll(20);
      case 3: {
        const int roll = g_random.Mod(100);  // rolled for hurt units too
        if (!Hurt() && roll >= 40) return Roll2(10);
        return Roll(Monster() ? 20 : 10);
      }
      case 4:
        return Formation();
      default: {  // 5
        const UnitRecord* leader = Leader();
        if (leader != nullptr && leader->hp > 0) return Approach();
        return Roll2(20);
      }
    }
  }

  void LeaderTactics() {
    switch (tactic) {
      case 6: return Roll(Hurt() ? 30 : 50);
      case 8:
        if (Hurt()) return Roll2(30);
        return Roll(50);
      case 9:
        if (Hurt()) return Roll2(10);
        return Wander();
      case 10: {
        i32 x = 0;
        i32 y = 0;
        if (FindFlankPoint(TeamIndex(), unit, &x, &y) != 0) return Approach();
        return Steer(x, y);
      }
      default:  // 7 and any other
        return Approach();
    }
  }

  void Chase(int sight) {
    i32 x = 0;
    i32 y = 0;
    // It aims first at the enemy leader, then at its own leader when an unleashed search sees
    // nobody, else it runs the leader tactics.
    if (GetEnemyLeaderPos(TeamIndex(), unit, &x, &y) == 0) return Steer(x, y);
    Search(sight, nullptr);
    if (!found && GetAllyLeaderPos(TeamIndex(), unit, &x, &y) == 0) return Steer(x, y);
    LeaderTactics();
  }
};

bool ChaseTimeReached() {
  const DungeonState& s = g_dungeonState;
  return s.floorTicks >= g_chaseTimeLimit[s.dungeon & 3];
}

// The floor's orb still lies there and may be broken now. An arena holds no treasure, and the
// treasure record of dungeon 0 at the rival's index belongs to another floor: no orb is sought there.
bool OrbWaiting() {
  const DungeonState& s = g_dungeonState;
  if (g_progress.rankingBattle != 0) return false;
  if (s.dungeon >= kDungeonCount || s.floor >= kFloorRows) return false;
  const TreasureState& t = g_treasureState[s.dungeon][s.floor];
  if (t.kind != kTreasureOrb || t.counter != 0) return false;
  // On a boss floor the orb counts only once the dungeon's area state is nonzero.
  return g_floorInfo[s.dungeon][s.floor].layoutType != LAYOUT_BOSS || g_progress.areaState[s.dungeon] != 0;
}

}  // namespace

void RunUnitAi(TeamRecord* team, UnitRecord* unit) {
  const bool sluggish = (unit->personality & 0x80) != 0;
  const bool monster = unit->unitClass == CLASS_MONSTER;
  if (sluggish) {
    // Bit 7 of personality: a sluggish unit skips 75 percent of ticks, other monsters 10 percent.
    if (g_random.Mod(100) < 75) return;
  } else if (monster && g_random.Mod(100) < 10) {
    return;
  }
  if (unit->state == UNIT_BLIND) {
    // Codes below 8 do nothing in MoveOrAttack, so some blind ticks pass idle.
    MoveOrAttack(unit, g_random.Range(0, 15), 0);
    return;
  }
  Decision ai{team, unit, unit->personality & 0x7F, unit->x, unit->y, false, 0};
  // Hurt units in a state below force-up: monsters idle 40 percent, others 70 percent just attack
  // a neighbour or stop.
  if (ai.Hurt() && unit->state < UNIT_FORCEUP_OPENING) {
    if (monster) {
      if (g_random.Mod(100) < 40) return;
    } else if (g_random.Mod(100) < 70) {
      AttackAdjacentOrStop(unit, 0);
      return;
    }
  }
  const int sight = GetSightRange(unit);

  if (IsTeamLeader(unit)) {
    if (unit->unitClass == CLASS_KNIGHT) ai.tactic = 9;
    if (team->mode >= TEAM_RESERVE) ai.tactic = 10;
    if (monster && ChaseTimeReached()) return ai.Chase(sight);
    ai.Search(sight, nullptr);
    return ai.LeaderTactics();
  }

  const DungeonState& s = g_dungeonState;
  // An orb breaker within a box of sight / 2 around key point 3 heads there while OrbWaiting
  // holds.
  if (unit->weapon.effect == kOrbBreakingEffect && OrbWaiting() &&
      IsUnitInBox(unit, s.keyX[3], s.keyY[3], sight / 2)) {
    return ai.Steer(s.keyX[3], s.keyY[3]);
  }
  const UnitRecord* leader = ai.Leader();
  const bool leaderDown = leader == nullptr || leader->hp == 0;
  if (monster && ChaseTimeReached()) {
    if (leaderDown) return ai.Chase(sight);
    ai.tactic = 1;
  } else if (team->mode >= TEAM_RESERVE && leaderDown) {
    return ai.Chase(sight);
  }
  bool leash = true;
  // Tactic 2 drops the leash 20 percent of the time; in team order 1 every other tactic drops it.
  if (ai.tactic == 2) {
    if (g_random.Mod(100) < 20) leash = false;
  } else if (team->order == 1) {
    leash = false;
  }
  ai.Search(sight, leash ? leader : nullptr);
  // Tactics above 5 are leader tactics, so a member carrying one only keeps formation.
  if (!ai.found || ai.tactic > 5) return ai.Formation();
  ai.MemberTactics();
}
