/*
 * Springs the trap under a unit. The type comes from the cell's top three bits, and each type sets
 * an effect animation, physical (a) and magic (b) damage and maybe a status. Modifiers are then
 * applied, HP changes, labels and timers are set, a cue plays, and the trap is always removed.
 * Type 7 is only cleared.
 */
#include "engine/random.h"
#include "game/dungeon/battle_rules.h"
#include "game/state/dungeon_records.h"
#include "game/dungeon/map_probes.h"
#include "game/dungeon/sound_cues.h"
#include "game/dungeon/traps.h"

#include <algorithm>

namespace {

constexpr int kGroundCrest = 4;  // walks over traps unharmed
constexpr int kTrapSprung = 1;
constexpr int kTrapGuarded = 2;

}  // namespace

void TriggerTrap(UnitRecord* unit) {
  if (unit->hp == 0 || !IsInMap(unit->x, unit->y)) return;
  MapCell& cell = g_map[unit->y * kMapSize + unit->x];
  const int type = cell.flags >> 5;
  if (type == 0) return;
  if (type == 7) {
    cell.flags &= static_cast<u8>(~CELL_TRAP_MASK);
    return;
  }
  const bool guarded = unit->crest == kGroundCrest;
  int a = 0;
  int b = 0;
  int sound = 15;
  bool statusTook = false;
  switch (type) {
    case 1:
      unit->effectId = 105;
      a = g_random.Range(10, 20);
      break;
    case 2:
      unit->effectId = 65;
      if (!guarded) statusTook = ApplyStatus(unit, UNIT_BLIND, 65) != 0;
      sound = 33;
      break;
    case 3:
      unit->effectId = 137;
      if (!guarded) {
        statusTook = ApplyStatus(unit, UNIT_FREEZE, 17) != 0;
        b = g_random.Range(16, 30);
      }
      sound = 30;
      break;
    case 4:
      unit->effectId = 113;
      if (!guarded) {
        statusTook = ApplyStatus(unit, UNIT_POISON, 113) != 0;
        a = g_random.Range(10, 20);
      }
      break;
    case 5:
      unit->effectId = 121;
      b = g_random.Range(30, 50);
      sound = 31;
      break;
    default:  // 6
      unit->effectId = 97;
      ApplyAreaDamageAround(unit, 30, 255, 81);
      b = g_random.Range(40, 60);
      sound = 38;
      break;
  }
  unit->effectFrame = 0;
  ApplyPhysicalDamageModifier(unit, &a);
  ApplyMagicDamageModifier(unit, &b);
  if (!guarded && (statusTook || a != 0 || b != 0)) {
    // A trap never takes HP below 1. Example: hp 15 with a = 18 gives -3, which is clamped to 1.
    unit->hp = static_cast<u8>(std::clamp(unit->hp - (a + b), 1, kMaxHp));
    unit->trapLabel = kTrapSprung;
    CueTrap(sound);
  } else {
    // When no harm is done, types 5 and 6 still play their own sound; other types play the miss
    // cue for the unit.
    unit->trapLabel = kTrapGuarded;
    if (type == 5 || type == 6)
      CueTrap(sound);
    else
      CueMiss(nullptr, unit);
  }
  unit->trapTimer = unit->trapLabel == kTrapSprung ? 20 : 36;
  ApplyHitReactions(unit);
  unit->stunTimer = 8;
  cell.flags &= static_cast<u8>(~CELL_TRAP_MASK);
}
