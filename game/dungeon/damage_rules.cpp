// How crests and skills lessen damage, who counts as heavy, and instant death.
#include <algorithm>

#include "engine/random.h"
#include "game/dungeon/battle_rules.h"
#include "game/state/dungeon_records.h"
#include "game/dungeon/effect_anims.h"
#include "game/dungeon/floor_tables.h"
#include "game/dungeon/sound_cues.h"
#include "game/dungeon/unit_traits.h"

namespace {

#if KESTREL_GAME != 1
// Caps a damage; true when it lowered it.
bool Cap(int* damage, int limit) {
  if (*damage <= limit) return false;
  *damage = limit;
  return true;
}
#endif

// The monster of the first pair of the floor's spawn row; 0 when none.
int FloorBossMonster() {
  const DungeonState& s = g_dungeonState;
  if (s.dungeon >= kDungeonCount || s.floor >= kFloorRows) return 0;
  return g_spawnTable[s.dungeon][s.floor].pairs[0].monster;
}

}  // namespace

int ApplyMagicDamageModifier(const UnitRecord* unit, int* damage) {
  if (unit->hp == 0) return 3;
  if (unit->crest == 11) {
    *damage = 0;
    return 3;
  }
  if (unit->crest == 3) {
    *damage /= 2;
    return 2;
  }
  if (unit->crest == 6 || HasSkill(unit, 20)) {
    *damage -= *damage / 4;
    return 1;
  }
  return 0;
}

int ApplyPhysicalDamageModifier(const UnitRecord* unit, int* damage) {
  if (unit->crest == 9) {
    *damage /= 2;
    return 2;
  }
  if (unit->crest == 6) {
    *damage -= *damage / 4;
    return 1;
  }
#if KESTREL_GAME == 1
  // The first game has no caps on what the strongest monsters take.
  return 0;
#else
  if (InPlayerTeam(unit)) return 0;
  const int monster = MonsterId(unit);
  if (monster == 43) return Cap(damage, 26) ? 2 : 0;
  if (monster == 47) return Cap(damage, 36) ? 2 : 0;
  if (unit->totalDefence >= 250) return Cap(damage, 60) ? 2 : 0;
  return 0;
#endif
}

int IsHeavyUnit(const UnitRecord* unit) {
  const int monster = MonsterId(unit);
  return (monster >= 39 && monster <= 43) || unit->totalDefence > 230 || unit->crest == 9 ? 1 : 0;
}

int ApplyInstantDeath(UnitRecord* unit) {
  if (unit->hp == 0) return 1;
  unit->effectFrame = 0;
  const int monster = MonsterId(unit);
  const int boss = FloorBossMonster();
  bool immune = (monster != 0 && monster == boss) || (monster >= 39 && monster <= 43);
#if KESTREL_GAME != 1
  immune = immune || monster >= 46;
#endif
  if (HasSkill(unit, 20)) {
    // Rolled for every unit with the skill, also when it is immune already.
    const int roll = g_random.Mod(100);
    immune = immune || roll < 40;
  }
  immune = immune || unit->crest == 10;
  if (immune) {
    unit->effectId = kResistAnim;
    return 0;
  }
  unit->effectId = kInstantDeathAnim;
  if ((HasSkill(unit, 21) || unit->portrait == 5 || unit->portrait == 6) && unit->hp >= 100) {
    unit->hp = static_cast<u8>(unit->hp - 99);
    return 1;
  }
  unit->hp = 0;
  CueInstantDeath();
  return 1;
}
