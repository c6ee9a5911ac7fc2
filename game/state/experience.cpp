/*
 * Works out the experience a unit earns for a kill or a hit from both units' base stats. Kill
 * experience also adds the strength each side's skills lend, while hit experience compares plain
 * stat sums only. A ranking battle halves either award.
 */
#include "game/state/experience.h"

namespace {

// What one skill adds to its bearer's strength, from the bearer's own base stats.
int SkillStrength(int skill, const UnitRecord& unit) {
  // Only skill ids 6, 9, 10, 11, 12 and 13 add strength; dormant (negative) and all other ids give
  // 0. Example: base defence 47 with skill 11 adds 4.
  switch (skill) {
    case 6:
    case 9:
      return unit.baseAttack / 5;
    case 10:
      return unit.baseSpeed / 5;
    case 11:
      return unit.baseDefence / 10;
    case 12:
      return unit.baseDefence / 5;
    case 13:
      return unit.baseSpeed / 10 + unit.baseDefence / 10;
    default:
      return 0;
  }
}

int SkillsStrength(const UnitRecord& unit) {
  return SkillStrength(unit.skill1, unit) + SkillStrength(unit.skill2, unit);
}

int PlainStrength(const UnitRecord& unit) { return unit.baseAttack + unit.baseDefence + unit.baseSpeed; }

}  // namespace

int CalcKillExperience(const UnitRecord& attacker, const UnitRecord& defender) {
  const int a = PlainStrength(attacker) + SkillsStrength(attacker);
  const int d = defender.baseAttack + defender.baseDefence / 2 + defender.baseSpeed + SkillsStrength(defender);
  if (a >= 2 * d) return 5;
  int ratio = 0;
  if (a != 0) {
    ratio = d * 100 / a;
    if (ratio == 0 && d > 0) ratio = 1;
  }
  // Example: a = 200 and d = 150 give ratio 75 and 3 * 75 + 30 = 255; an attacker weaker than the
  // defender gets 270 more for the same ratio.
  int exp = a >= d ? 3 * ratio + 30 : 3 * ratio + 300;
  if (g_progress.rankingBattle != 0) exp /= 2;
  return exp;
}

int CalcHitExperience(const UnitRecord& attacker, const UnitRecord& defender) {
  const int a = PlainStrength(attacker);
  const int d = PlainStrength(defender);
  if (a >= 2 * d) return 0;
  int exp = a < d ? 30 : 10;
  if (g_progress.rankingBattle != 0) exp /= 2;
  return exp;
}
