// Melee blows, launching shots and shots in flight.
#include "game/dungeon/combat.h"
#include "game/state/dungeon_records.h"
#include "game/dungeon/map_probes.h"
#include "game/dungeon/sound_cues.h"
#include "game/state/teams.h"

// These tables are indexed by attackType & 3. kArrow is kind 1. A shot's range counts UpdateShot
// calls, and each call moves the shot one cell, so 12 means twelve cells.
const u8 g_shotKindByAttack[4] = {0, 1, 0x81, 0x89};
const u8 g_shotRangeByAttack[4] = {0, 12, 8, 8};
const u8 g_aiShotRangeByAttack[4] = {0, 8, 6, 6};

namespace {

constexpr u8 kArrow = 1;

// The defender's chance against the attacker, then the blow; a miss plays the miss cue.
int TryHit(UnitRecord* attacker, UnitRecord* defender, bool* hit) {
  const int chance = RollHitChance(attacker, defender);
  *hit = chance != 0;
  if (chance == 0) {
    CueMiss(attacker, defender);
    return 0;
  }
  return ResolveAttack(attacker, defender, chance);
}

}  // namespace

int StrikeOrShoot(UnitRecord* unit) {
  const int type = unit->attackType & 3;
  // A blow lands on a single frame of the attack animation: frame 7 for bows, frame 4 for other
  // attacks. Every other frame returns 0.
  if (unit->frame != (type == ATTACK_BOW ? 7 : 4)) return 0;
  const int d = unit->action & 7;
  // A ranged attack does not strike here. It starts a shot at the unit's cell, and a shotStep of 8
  // + direction marks the shot as moving; UpdateShot then carries it.
  if (type != ATTACK_MELEE) {
    unit->shotKind = g_shotKindByAttack[type];
    unit->shotStep = static_cast<u8>(8 + d);
    unit->shotRange = g_shotRangeByAttack[type];
    unit->shotX = unit->x;
    unit->shotY = unit->y;
    return 0;
  }
  i32 x = unit->x;
  i32 y = unit->y;
  OffsetByDirection(&x, &y, d);
  const u8 occupant = IsInMap(x, y) ? g_map[y * kMapSize + x].occupant : 0;
  UnitRecord* defender = occupant != 0 ? &g_units[occupant] : nullptr;
  if (defender == nullptr || IsSameSide(unit, defender)) {
    CueMiss(unit, defender);
    return 0;
  }
  // A defender that cannot be hit still plays the hit cue, but it takes no blow.
  if (CanBeHit(defender) == 0) {
    CueHitLanded(unit, defender);
    return 0;
  }
  bool hit = false;
  return TryHit(unit, defender, &hit);
}

int UpdateShot(UnitRecord* unit) {
  if (unit->shotRange == 0) {
    unit->shotKind = 0;
    return 0;
  }
  --unit->shotRange;
  // A shotStep below 8 (cleared after a hit) leaves the shot in place, and only its current cell
  // is checked.
  if (unit->shotStep >= 8) {
    i32 x = unit->shotX;
    i32 y = unit->shotY;
    OffsetByDirection(&x, &y, unit->shotStep & 7);
    // The map's edge stops a shot as a blocked cell does.
    if (!IsInMap(x, y)) {
      unit->shotKind = 0;
      unit->shotRange = 0;
      return 0;
    }
    unit->shotX = static_cast<i16>(x);
    unit->shotY = static_cast<i16>(y);
  }
  if (!IsInMap(unit->shotX, unit->shotY)) {
    unit->shotKind = 0;
    unit->shotRange = 0;
    return 0;
  }
  MapCell& cell = g_map[unit->shotY * kMapSize + unit->shotX];
  if ((cell.flags & CELL_BLOCKED) != 0) {
    unit->shotKind = 0;
    unit->shotRange = 0;
    return 0;
  }
  // The overlay draws the shot. An arrow uses its direction + 1 (1..8); other kinds use kind + the
  // shooter's frame.
  cell.overlay = static_cast<u8>(unit->shotKind == kArrow ? (unit->shotStep & 7) + 1 : unit->shotKind + unit->frame);
  if (cell.occupant == 0) return 0;
  UnitRecord* defender = &g_units[cell.occupant];
  if (IsSameSide(unit, defender) || CanBeHit(defender) == 0) return 0;
  bool hit = false;
  const int result = TryHit(unit, defender, &hit);
  // Only a hit stops the shot; a miss lets it fly on past the occupant. With shotRange at 0, the
  // next call clears shotKind.
  if (hit) {
    unit->shotRange = 0;
    unit->shotStep = 0;
  }
  return result;
}
