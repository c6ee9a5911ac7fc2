/*
 * Builds weapons from templates and rolls magic effects and their power with g_random.
 * CreateWeapon zeroes the record, copies the template and then either gives the template's fixed
 * effect at full power or rolls a random one. It then optionally adds an attack bonus and prices
 * the result from the bonus, power and effect. EquipWeapon copies a weapon onto a unit and
 * recalculates its stats.
 */
#include "game/state/weapons.h"

#include <cstring>

#include "engine/random.h"
#include "game/state/field_text.h"
#include "game/state/game_tables.h"
#include "game/state/unit_slots.h"
#include "game/state/unit_stats.h"

int PickRandomEffect(int kind) {
  for (;;) {
    // Keeps drawing until one draw passes every test. Effect 20 is accepted only for kind 5,
    // effect 17 only for kind 3, and each draw must also pass RollRarity on its weight.
    const int e = g_random.Range(1, kMagicEffectCount - 1);
    if (e == 20 && kind != 5) continue;
    if (e == 17 && kind != 3) continue;
    if (RollRarity(g_magicEffects[e].weight) == 0) continue;
    return e;
  }
}

int RollEffectPower(int effect) {
  if (effect < 0 || effect >= kMagicEffectCount) return 0;
  const int max = g_magicEffects[effect].maxPower;
  if (max == 0) return 0;
  // Effect 5 starts at 2. A roll of 4 or more is lowered by 0..3, so with a max of 6 a roll of 5
  // can end at 2.
  int r = g_random.Range(effect == 5 ? 2 : 1, max);
  if (r >= 4) {
    const int cut = g_random.Range(0, 3);
    r -= cut;
  }
  return r;
}

void EquipWeapon(UnitRecord* unit, const WeaponRecord* weapon, WeaponRecord* oldWeapon) {
  if (unit == nullptr || weapon == nullptr) return;
  // The old weapon is kept in a local before the new one is written, so the swap also works when
  // oldWeapon and weapon point at the same record.
  const WeaponRecord previous = unit->weapon;
  unit->weapon = *weapon;
  if (oldWeapon != nullptr) *oldWeapon = previous;
  RecalcUnitStats(unit, 1);
}

namespace {

void GiveRandomEffect(WeaponRecord& weapon) {
  const int effect = PickRandomEffect(weapon.kind);
  weapon.effect = static_cast<u8>(effect);
  weapon.power = static_cast<i8>(RollEffectPower(effect));
}

}  // namespace

void CreateWeapon(WeaponRecord* out, int weaponTemplate, int randomise, int noRandomEffect) {
  if (out == nullptr || weaponTemplate < 0 || weaponTemplate >= kWeaponTemplateCount) return;
  const WeaponTemplate& t = g_weaponTemplates[weaponTemplate];
  WeaponRecord& w = *out;
  // Zeroes the whole record, so every field the template does not set (power, effect) starts at 0.
  std::memset(&w, 0, sizeof w);
  CopyField(w.name, t.name);
  w.kind = t.kind;
  w.attack = t.attack;
  w.hit = t.hit;
  w.effect = t.effect;
  CopyField(w.stamp, g_stamp);
  w.uniqueId = MakeUniqueId();
  int bonus = 0;

  if (t.effect != 0) {
    w.power = static_cast<i8>(g_magicEffects[t.effect].maxPower);
  } else if (t.randomEffect != 0 && noRandomEffect == 0) {
    GiveRandomEffect(w);
  }

  if (randomise != 0) {
    // The bonus is drawn with Mod(n), where n is a sixth of the base attack but at least 3: attack
    // 30 gives n 5, and attack 12 gives n 3.
    int n = t.attack / 6;
    if (n < 3) n = 3;
    bonus = g_random.Mod(n);
    const int attack = t.attack + bonus;
    w.attack = static_cast<u8>(attack > 255 ? 255 : attack);
    // Only a weapon with no effect from any source gets this extra chance of an effect.
    if (t.effect == 0 && t.randomEffect == 0 && w.effect == 0) {
#if KESTREL_GAME == 1
      const int chance = 28;
#else
      const int chance = (g_progress.flags & PF_GAME_CLEARED) ? 43 : 35;
#endif
      if (g_random.Mod(100) < chance) GiveRandomEffect(w);
    }
  }

  const u16 p = t.price;
  // Each bonus point adds a tenth of the base price and each power point a twentieth. For example,
  // a price of 200 with bonus 2 and power 3 gives 270, an effect raises it to 370, and weight 100
  // or more adds 1000. The u16 casts wrap on overflow.
  u16 price = static_cast<u16>(p + (p / 10) * bonus + (p / 20) * w.power);
  if (w.effect != 0) {
    price = static_cast<u16>(price + p / 2);
    if (g_magicEffects[w.effect].weight >= 100) price = static_cast<u16>(price + 1000);
  }
  w.price = price;
}
