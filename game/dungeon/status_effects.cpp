// Statuses: who resists them, who is immune, and how long they last.
#include "engine/random.h"
#include "game/dungeon/battle_rules.h"
#include "game/dungeon/effect_anims.h"
#include "game/dungeon/unit_traits.h"

const u8 g_statusDuration[10] = {0, 0, 100, 50, 80, 0, 0, 0, 100, 0};

int HasStatusResist(const UnitRecord* unit) { return unit->crest == 1 || HasSkill(unit, 2) ? 1 : 0; }

int IsFastAttacker(const UnitRecord* unit) { return unit->action >= ACTION_ATTACK && unit->weapon.effect == 18 ? 1 : 0; }

// Returns 1 when the status cannot land: the unit is dead, or it already has a state other than
// UNIT_GOOD (a poisoned unit may still be frozen). Returns 2 when it is resisted: crest 5 against
// poison, crest 2 on a 60% roll, crest 12 always, or skill 20 on a 30% roll. Returns 0 when the
// status takes. Crest 2 is rolled before crest 12 is checked.
int CheckStatusImmunity(UnitRecord* unit, int state) {
  if (unit->hp == 0) return 1;
  if (unit->state != UNIT_GOOD && !(unit->state == UNIT_POISON && state == UNIT_FREEZE)) return 1;
  if (state == UNIT_POISON && unit->crest == 5) return 2;
  if (unit->crest == 2 && g_random.Mod(100) < 60) return 2;
  if (unit->crest == 12) return 2;
  if (HasSkill(unit, 20)) return g_random.Mod(100) < 30 ? 2 : 0;
  return 0;
}

int ApplyStatus(UnitRecord* unit, int state, int effectAnim) {
  const int immunity = CheckStatusImmunity(unit, state);
  if (immunity == 0) {
    unit->state = static_cast<u8>(state);
    unit->statusTimer = g_statusDuration[state];
    unit->effectId = static_cast<u8>(effectAnim);
    unit->effectFrame = 0;
    // The halving comes after the table value is set, so a duration of 100 becomes 50.
    if (HasStatusResist(unit)) unit->statusTimer >>= 1;
    return 1;
  }
  // Only a resist (2) shows kResistAnim; a 1 leaves the unit untouched.
  if (immunity == 2) {
    unit->effectId = kResistAnim;
    unit->effectFrame = 0;
  }
  return 0;
}
