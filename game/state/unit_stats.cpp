/*
 * Derives a unit's total attack, hit, defence and speed from its base values, its equipped weapon
 * and its two skills, and handles skill awakening and random skill draws. A negative skill is
 * still asleep: AwakenSkill flips its sign once enough kills are reached, and only positive
 * numbers match a case in ApplySkill. RecalcUnitStats awakens skills before applying them, so a
 * skill earned by the latest kill counts at once.
 */
#include "game/state/unit_stats.h"

#include <algorithm>

#include "engine/random.h"
#include "game/state/game_tables.h"

i32 RoundDiv(i32 x, i32 d) {
  if (d == 0) return 0;
  // Rounds half up for positive results: x 7 and d 2 give q 35, r 3 and a tenths digit of 5, so 4.
  // With a negative quotient the digit is negative and the result truncates toward zero.
  const i64 q = static_cast<i64>(x) * 10 / d;
  const i64 r = q / 10;
  return static_cast<i32>(q - 10 * r >= 5 ? r + 1 : r);
}

int AwakenSkill(UnitRecord* unit) {
  if (unit == nullptr) return 0;
  if (unit->skill1 < 0) {
    // While skill1 sleeps the function returns early, so skill2 can wake only after skill1 has.
    if (unit->kills < 10) return 0;
    unit->skill1 = static_cast<i8>(-unit->skill1);
    return 1;
  }
  if (unit->skill2 < 0 && unit->kills >= 50) {
    unit->skill2 = static_cast<i8>(-unit->skill2);
    return 1;
  }
  return 0;
}

namespace {

struct Bonuses {
  i32 attack = 0;
  i32 hit = 0;
  i32 defence = 0;
  i32 speed = 0;
};

void ApplySkill(int skill, const UnitRecord& unit, Bonuses& b) {
  switch (skill) {
    case 6:
      b.attack += RoundDiv(b.attack, 5);
      break;
    case 7:
    case 15:
      b.hit += RoundDiv(b.hit, 10);
      break;
    case 8:
    case 16:
      b.hit += RoundDiv(b.hit, 5);
      break;
    case 9:
      b.attack += RoundDiv(b.attack, 5);
      b.hit += RoundDiv(b.hit, 5);
      break;
    case 10:
      // Speed and defence skills scale the base plus the bonus so far, while attack and hit skills
      // scale only the bonus, so skill 6 adds nothing without a weapon.
      b.speed += RoundDiv(unit.baseSpeed + b.speed, 5);
      break;
    case 11:
      b.defence += RoundDiv(unit.baseDefence + b.defence, 10);
      break;
    case 12:
      b.defence += RoundDiv(unit.baseDefence + b.defence, 5);
      break;
    case 13:
      b.defence += RoundDiv(unit.baseDefence + b.defence, 10);
      b.speed += RoundDiv(unit.baseSpeed + b.speed, 10);
      break;
    default:
      break;
  }
}

}  // namespace

void RecalcUnitStats(UnitRecord* unit, int withWeapon) {
  if (unit == nullptr) return;
  AwakenSkill(unit);
  Bonuses b;
  if (withWeapon != 0) {
    const WeaponRecord& weapon = unit->weapon;
    b.attack = weapon.attack;
    b.hit = weapon.hit;
    switch (weapon.effect) {
      case 1: b.attack += weapon.power; break;
      case 2: b.hit += weapon.power; break;
      case 3: b.defence += weapon.power; break;
      case 6: b.speed += weapon.power; break;
      default: break;
    }
  }
  ApplySkill(unit->skill1, *unit, b);
  ApplySkill(unit->skill2, *unit, b);
  unit->totalAttack = static_cast<u16>(unit->baseAttack + b.attack);
  // No base value is added to hit: it is only the weapon's hit plus skill bonuses, so without a
  // weapon it stays 0.
  unit->totalHit = static_cast<u16>(b.hit);
  unit->totalDefence = static_cast<u16>(unit->baseDefence + b.defence);
  unit->totalSpeed = static_cast<u16>(unit->baseSpeed + b.speed);
}

int GetShownSecondSkill(const UnitRecord* unit) {
  if (unit == nullptr) return -1;
  if (unit->skill1 < 0) return -1;
  if (unit->skill2 != 0) return unit->skill2;
  // With skill2 empty, 0 comes back once the unit has at least 2 battles and 20 kills, and -1
  // before then.
  return (unit->battles >= 2 && unit->kills >= 20) ? 0 : -1;
}

namespace {

bool ClassMayDrawSkill(int rule, int unitClass) {
  // Rules 3..5 allow only class rule - 2, and rules 8..10 forbid class rule - 7: rule 4 allows
  // only class 2, while rule 9 excludes class 2.
  if (rule >= 3 && rule <= 5) return unitClass == rule - 2;
  if (rule >= 8 && rule <= 10) return unitClass != rule - 7;
  return true;
}

}  // namespace

int PickRandomSkill(int unitClass, int exclude, int rarer) {
  for (;;) {
    const int s = g_random.Mod(kSkillCount);
    if (s == exclude) continue;
    int weight = g_skills[s].weight * (rarer + 1);
    if (weight > 255) weight = 255;
    if (RollRarity(static_cast<u8>(weight)) == 0) continue;
    if (!ClassMayDrawSkill(g_skills[s].classRule, unitClass)) continue;
    return s;
  }
}

namespace {

u16 ScaledStat(u16 value, int percent) {
  // A negative percent lowers the value: -50 turns 300 into 150. The result is held to 0..65535.
  const i64 v = value + static_cast<i64>(value) * percent / 100;
  return static_cast<u16>(std::clamp<i64>(v, 0, 65535));
}

}  // namespace

void ScaleCombatStats(UnitRecord* unit, int percent) {
  unit->totalAttack = ScaledStat(unit->totalAttack, percent);
  unit->totalDefence = ScaledStat(unit->totalDefence, percent);
  unit->totalSpeed = ScaledStat(unit->totalSpeed, percent);
}
