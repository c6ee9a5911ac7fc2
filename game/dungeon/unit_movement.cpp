/*
 * Moves units across the map grid; a step code is 8 plus a direction 0 to 7, and codes below 8
 * mean no move. SteerTowards is the AI's path: it may start a shot, then probes neighbour cells in
 * order of growing turn and hands a code to MoveOrAttack. MoveOrAttack steps, swaps with an ally,
 * attacks or takes treasure. Each position change runs LeaveCell before and EnterCell after the
 * coordinates change, so the map's occupant byte follows the unit. TeamTick drives one team per
 * call.
 */
#include "game/dungeon/unit_movement.h"

#include <cstdlib>

#include "engine/random.h"
#include "game/state/dungeon_records.h"
#include "game/dungeon/floor_treasure.h"
#include "game/dungeon/combat.h"
#include "game/dungeon/formation.h"
#include "game/dungeon/map_probes.h"
#include "game/dungeon/targeting.h"
#include "game/dungeon/unit_ai.h"
#include "game/dungeon/unit_traits.h"
#include "game/state/unit_slots.h"

namespace {

// The unit's own index, as its team record names it.
int OwnIndex(const UnitRecord* unit) {
  // Slot number from bits 1 to 5; used only if the team's member at that slot points back to this
  // record.
  const int slot = (unit->slotBits >> 1) & 0x1F;
  if (unit->team >= 0 && unit->team < kTeamCount && slot < kTeamMembers) {
    const int index = g_teams[unit->team].members[slot];
    if (index > 0 && index < kUnitCount && &g_units[index] == unit) return index;
  }
  return GetUnitIndex(unit);
}

// Eight per height step, truncated to u8: climbing from 2 to 3 gives 8, dropping from 3 to 2 gives
// 248.
u8 Lift(int newHeight, int oldHeight) { return static_cast<u8>((newHeight - oldHeight) * 8); }

void StepTo(UnitRecord* unit, int index, int d) {
  const int oldHeight = g_map[unit->y * kMapSize + unit->x].height;
  ShiftUnit(unit, index, d);
  unit->action = static_cast<u8>(ACTION_STEP + d);
  unit->frame = 0;
  unit->lift = Lift(unit->height, oldHeight);
}

void StartAttack(UnitRecord* unit, int d) {
  if (unit->shotKind != 0 || unit->state == UNIT_BLIND) return;
  unit->action = static_cast<u8>(ACTION_ATTACK + d);
  unit->frame = 0;
}

// An ally that is alive and not its team's leader may be swapped when it is held by a timer or can
// act. True when the swap was made.
bool TrySwap(int index, int code, int cell) {
  const int allyIndex = g_map[cell].occupant;
  const UnitRecord& ally = g_units[allyIndex];
  const bool held = ally.stunTimer != 0 || ally.attackRecovery != 0;
  // Timers also make CannotAct nonzero, so held allies pass here; a frozen or mid-step one does
  // not, and neither does slot 0.
  if (ally.hp == 0 || IsTeamLeader(&ally) || !(held || CannotAct(allyIndex) == 0)) return false;
  SwapUnitPlaces(index, code, allyIndex);
  return true;
}

void Sidestep(UnitRecord* unit, int index, int d) {
  // The two neighbours of the blocked direction; the first that is free, an enemy or an ally ends
  // the try, even when the swap fails.
  const int codes[2] = {8 + ((d + 1) & 7), 8 + ((d - 1) & 7)};
  for (const int code : codes) {
    int cell = 0;
    switch (ProbeDirection(unit, code, &cell)) {
      case PROBE_FREE:
        StepTo(unit, index, code & 7);
        return;
      case PROBE_ENEMY:
        StartAttack(unit, code & 7);
        return;
      case PROBE_ALLY:
        TrySwap(index, code, cell);
        return;
      default:
        break;
    }
  }
}

bool Within(int x, int y, int tx, int ty, int r) { return IsPointInBox(x, y, tx, ty, r) != 0; }

// The raw generator value modulo 100.
int Rand100() { return g_random.Next() % 100; }

}  // namespace

void ShiftUnit(UnitRecord* unit, int unitIndex, int direction) {
  // LeaveCell reads the old coordinates, so it must run before they change.
  LeaveCell(unitIndex);
  i32 x = unit->x;
  i32 y = unit->y;
  OffsetByDirection(&x, &y, direction);
  unit->x = static_cast<i16>(x);
  unit->y = static_cast<i16>(y);
  const int cell = EnterCell(unitIndex);
  if (cell >= 0) unit->height = g_map[cell].height;
}

void MoveOrAttack(UnitRecord* unit, int stepCode, int sidestep) {
  if (stepCode < 8) return;
  const int d = stepCode & 7;
  const int index = OwnIndex(unit);
  int cell = 0;
  switch (ProbeDirection(unit, stepCode, &cell)) {
    case PROBE_FREE:
      StepTo(unit, index, d);
      return;
    case PROBE_ALLY:
      // A refused swap falls through to the sidestep, as a blocked way does.
      if (TrySwap(index, stepCode, cell)) return;
      break;
    case PROBE_ENEMY:
      StartAttack(unit, d);
      return;
    case PROBE_TREASURE:
      unit->action = static_cast<u8>(ACTION_FACE + d);
      TakeTreasure(unit);
      return;
    default:
      break;
  }
  if (sidestep != 0) Sidestep(unit, index, d);
}

void SwapUnitPlaces(int unitA, int stepCode, int unitB) {
  UnitRecord& a = g_units[unitA];
  UnitRecord& b = g_units[unitB];
  const int oldA = g_map[a.y * kMapSize + a.x].height;
  const int oldB = g_map[b.y * kMapSize + b.x].height;
  // Both units leave before either enters, so no LeaveCell wipes the other's new occupant byte. B
  // steps the opposite way: code 10 moves A in direction 2 and B in direction 6.
  LeaveCell(unitA);
  LeaveCell(unitB);
  const i16 ax = a.x;
  const i16 ay = a.y;
  a.x = b.x;
  a.y = b.y;
  b.x = ax;
  b.y = ay;
  a.action = static_cast<u8>(ACTION_STEP + (stepCode & 7));
  b.action = static_cast<u8>(ACTION_STEP + ((stepCode + 4) & 7));
  a.frame = 0;
  b.frame = 0;
  const int cellA = EnterCell(unitA);
  const int cellB = EnterCell(unitB);
  a.height = g_map[cellA].height;
  b.height = g_map[cellB].height;
  a.lift = Lift(a.height, oldA);
  b.lift = Lift(b.height, oldB);
}

// Keeping the low 3 bits drops a step or attack and keeps the facing.
void AttackAdjacentOrStop(UnitRecord* unit, int keepAction) {
  const int d = FindEnemyDirection(unit, unit->action);
  if (d >= 0)
    MoveOrAttack(unit, 8 + d, 0);
  else if (keepAction == 0)
    unit->action &= 7;
}

// Each step takes the first floor cell (in the map, terrain nonzero) among the current direction
// and its two neighbours, ignoring units. It then aims anew with GetStepToward; still short after
// maxSteps steps, it returns 2.
int ProbePath(int x, int y, int tx, int ty, int stepCode, int maxSteps) {
  if (Within(x, y, tx, ty, 2)) return 1;
  if (maxSteps < 1) return 2;
  int code = stepCode;
  for (int steps = 1;; ++steps) {
    const int tries[3] = {code & 7, (code + 1) & 7, (code - 1) & 7};
    bool moved = false;
    for (const int d : tries) {
      i32 nx = x;
      i32 ny = y;
      OffsetByDirection(&nx, &ny, d);
      if (!IsInMap(nx, ny) || g_map[ny * kMapSize + nx].terrain == 0) continue;
      x = nx;
      y = ny;
      moved = true;
      break;
    }
    if (!moved) return 0;
    if (Within(x, y, tx, ty, 2)) return 1;
    code = GetStepToward(x, y, tx, ty);
    if (steps >= maxSteps) return 2;
  }
}

void SteerTowards(UnitRecord* unit, int tx, int ty) {
  unit->action &= 7;

  // Shooting first.
  if (unit->shotKind == 0 && unit->attackType != ATTACK_MELEE) {
    // 74 within 4 cells, else 20 for personality 2 or 5; team order 1 raises it to 74 and order 2
    // halves it, e.g. 5 to 2.
    int chance = Within(unit->x, unit->y, tx, ty, 4) ? 74 : (unit->personality == 2 ? 20 : 5);
    const u8 order = unit->team >= 0 && unit->team < kTeamCount ? g_teams[unit->team].order : 0;
    if (order == 1) chance = 74;
    if (order == 2) chance /= 2;
    if (Rand100() < chance) {
      const int type = unit->attackType & 3;
      const int range = HasSkill(unit, 3) ? g_shotRangeByAttack[type] : g_aiShotRangeByAttack[type];
      int steps = 0;
      const int line = FindEnemyInLine(unit, range, &steps);
      if (line >= ACTION_ATTACK) {
        // Rolled for every enemy found; it decides only for an adjacent one.
        const int roll = g_random.Mod(100);
        // A distant enemy is always shot, an adjacent one 70 percent of the time; otherwise the
        // target point is shifted one cell and the unit moves.
        if (steps > 0 || roll >= 30) {
          unit->action = static_cast<u8>(line);
          unit->frame = 0;
          return;
        }
        i32 px = tx;
        i32 py = ty;
        OffsetByDirection(&px, &py, (line + 4) & 7);
        tx = px;
        ty = py;
      }
    }
  }

  const int code = GetStepToward(unit->x, unit->y, tx, ty);
  if (code >= 8) {
    const int d = code & 7;
    const int facing = unit->action & 7;
    int entries[9];
    int count = 0;
    const int turns[8] = {0, 1, -1, 2, -2, 3, -3, 4};
    for (const int t : turns) entries[count++] = 8 + ((d + t) & 7);
    int back = 8 + ((facing + 4) & 7);
    // A clear walk within 10 steps turns off the backward rule; otherwise, within 12 cells, the
    // backward entry is moved to the end.
    if (ProbePath(unit->x, unit->y, tx, ty, code, 10) == 1) {
      back = -1;
    } else if (Within(unit->x, unit->y, tx, ty, 12)) {
      // Close to the target, going back is tried last.
      for (int i = 1; i < 8; ++i) {
        if (entries[i] != back) continue;
        entries[i] = 8 + facing;
        break;
      }
      // Example: facing 0 and d = 2 give back = 12, and the entries 10, 11, 9, 12, 8, 13, 15, 14
      // become 10, 11, 9, 8, 8, 13, 15, 14, 12.
      entries[count++] = back;
    }
    int chosen = -1;
    for (int i = 0; i < count && chosen < 0; ++i) {
      int cell = 0;
      switch (ProbeDirection(unit, entries[i], &cell)) {
        case PROBE_FREE:
        case PROBE_TREASURE:
          // A backward step is taken 10 percent of the time; otherwise the unit stays this tick
          // half the time, and half the time it tries the next entry.
          if (entries[i] != back || Rand100() >= 90) {
            chosen = entries[i];
          } else if (Rand100() >= 50) {
            return;  // no move this tick
          }
          break;
        case PROBE_ALLY:
          if (i == 0 && g_random.Mod(100) < 80) return;  // waits behind its ally
          break;
        case PROBE_ENEMY:
          chosen = entries[i];
          break;
        default:
          break;
      }
    }
    MoveOrAttack(unit, chosen >= 0 ? chosen : code, 0);
  }
  if (unit->action < ACTION_STEP) AttackAdjacentOrStop(unit, 0);
}

// Only a team below TEAM_AI obeys the player's step; members always run the AI, each only when
// CannotAct is zero.
void TeamTick(int team, int stepCode) {
  if (team < 0 || team >= kTeamCount) return;
  TeamRecord& t = g_teams[team];
  const int leader = t.members[0];
  if (leader != 0 && CannotAct(leader) == 0) {
    if (t.mode < TEAM_AI)
      MoveOrAttack(&g_units[leader], stepCode, 1);
    else
      RunUnitAi(&t, &g_units[leader]);
  }
  for (int slot = 1; slot < kTeamMembers; ++slot) {
    const int member = t.members[slot];
    if (member != 0 && CannotAct(member) == 0) RunUnitAi(&t, &g_units[member]);
  }
}
