// Experience, levels, stat growth, expedition gold and loot.
#include "game/base/growth.h"

#include <algorithm>
#include <cstring>

#include "engine/random.h"
#include "game/state/armoury.h"

namespace {

// Points added to the three base stats for each level gained.
struct Growth {
  i32 attack;
  i32 defence;
  i32 speed;
};

// Indexed by unit class 0..3; row 0 is also a knight's row below the seasoned level when its
// personality is not 0.
constexpr Growth kClassGrowth[4] = {{2, 2, 2}, {2, 1, 1}, {1, 1, 2}, {2, 0, 1}};
constexpr Growth kSeasonedHero{2, 1, 1};
constexpr Growth kFirstHeroYoung{3, 1, 2};
constexpr Growth kSeasonedStoryWarrior{3, 1, 2};
constexpr u8 kHeroSeasonedLevel = 11;
constexpr u8 kStoryWarriorSeasonedLevel = 30;
constexpr u16 kMaxScaledExperience = 9990;
#if KESTREL_GAME == 1
constexpr i32 kMaxStat = 500;
#else
constexpr i32 kMaxStat = 300;
constexpr i32 kForceMaxStatSum = 600;
#endif

// The row added per level, decided on the level byte before this battle's levels.
Growth GrowthRow(const UnitRecord& unit) {
  // A knight takes the seasoned row from level 11 on. Below that, personality 0 takes {3,1,2} and
  // any other personality takes class row 0, {2,2,2}.
  if (unit.unitClass == CLASS_KNIGHT) {
    if (unit.level >= kHeroSeasonedLevel) return kSeasonedHero;
    return unit.personality == 0 ? kFirstHeroYoung : kClassGrowth[0];
  }
  // Only warriors with portrait 5 or 6 switch rows at level 30; other warriors keep their class
  // row.
  if (unit.unitClass == CLASS_WARRIOR && (unit.portrait == 5 || unit.portrait == 6) &&
      unit.level >= kStoryWarriorSeasonedLevel) {
    return kSeasonedStoryWarrior;
  }
  // Classes 4 and above gain no fixed points per level.
  if (unit.unitClass < 4) return kClassGrowth[unit.unitClass];
  return {0, 0, 0};
}

// Keeps a stat in 0..kMaxStat; in game I, 498 + 5 gives 500.
u16 ClampStat(i32 value) { return static_cast<u16>(std::clamp(value, 0, kMaxStat)); }

}  // namespace

// Worked example: battleExp 1000 with skill 4 gives 1300, a tenth of that is 130, and in game II
// at level 66 it is divided by 3 to 43.
i32 ScaleBattleExperience(UnitRecord& unit) {
  i32 e = unit.battleExp;
  // The 9990 limit applies after the bonus, so a unit with the skill gets at most 999 points
  // before the level division.
  if (HasSkill(unit, 4)) e = std::min<i32>(e + e * 3 / 10, kMaxScaledExperience);
  e /= 10;
#if KESTREL_GAME == 1
  if (unit.level >= kLevelCap) e = 0;
#else
  if (unit.level >= 75) {
    e /= 4;
  } else if (unit.level >= 65) {
    e /= 3;
  } else if (unit.level >= 50) {
    e /= 2;
  }
#endif
  unit.battleExp = static_cast<u16>(e);
  return e;
}

// Example: exp 40 plus battleExp 265 makes 305, which is 3 levels with exp 5 left.
i32 GainLevels(UnitRecord& unit, i32& gainAtk, i32& gainDef, i32& gainSpd) {
  gainAtk = gainDef = gainSpd = 0;
  if (unit.level >= kLevelCap) {
#if KESTREL_GAME == 1
    unit.exp = static_cast<u8>(std::min<i32>(unit.exp + unit.battleExp, 99));
#else
    unit.exp = 99;
#endif
    unit.battleExp = 0;
    return 0;
  }
  const i32 total = unit.battleExp + unit.exp;
  unit.battleExp = 0;
  if (total < 100) {
    unit.exp = static_cast<u8>(total);
    return 0;
  }
  const i32 levels = total / 100;
  unit.exp = static_cast<u8>(total - 100 * levels);
  // The row is picked once, from the level before these levels. A knight going from 10 to 12
  // therefore gains all of them on the young row.
  const Growth row = GrowthRow(unit);
  for (i32 i = 0; i < levels; ++i) {
    gainAtk += row.attack;
    gainDef += row.defence;
    gainSpd += row.speed;
    // For half of the levels, one random stat gets a point and a second random pick removes it
    // only if it lands on the same stat. The result is +1 to one stat two times in three, else no
    // change.
    if (g_random.Mod(100) < 50) {
      i32 delta[3] = {0, 0, 0};
      ++delta[g_random.Mod(3)];
      i32& down = delta[g_random.Mod(3)];
      if (down > 0) --down;
      gainAtk += delta[0];
      gainDef += delta[1];
      gainSpd += delta[2];
    }
  }
  return levels;
}

void ApplyGrowth(UnitRecord& unit, i32 levels, i32 gainAtk, i32 gainDef, i32 gainSpd) {
#if KESTREL_GAME != 1
  // The sum is taken before this battle's gains. At 250+200+160 = 610 the level becomes the cap,
  // so the level line below adds nothing.
  if (unit.baseAttack + unit.baseDefence + unit.baseSpeed > kForceMaxStatSum) unit.level = kLevelCap;
#endif
  unit.baseAttack = ClampStat(unit.baseAttack + gainAtk);
  unit.baseDefence = ClampStat(unit.baseDefence + gainDef);
  unit.baseSpeed = ClampStat(unit.baseSpeed + gainSpd);
  // The level byte stops at 255 even when many levels arrive at once.
  if (unit.level < kLevelCap) unit.level = static_cast<u8>(std::min<i32>(unit.level + levels, 255));
}

#if KESTREL_GAME == 1
ExpeditionPay ExpeditionGold(i32 kills, int dungeon, int floor, bool cleared, int clears) {
  const i32 d = dungeon;
  const i32 f = floor;
  // Example: 4 kills in dungeon 1 on floor 2 give 5*(8+10) + 10*2*3 = 150. A clear there adds a
  // bonus of 50*3*3 = 450.
  ExpeditionPay pay{5 * (kills * (d + 1) + 10 * d) + 10 * (d + 1) * (f + 1), 0};
  if (cleared) pay.bonus = f <= 9 ? 50 * (d + 2) * (f + 1) : 100 * (f + 5 * d);
  if (d < 3 && clears >= 2) {
    pay.base /= 2;
    pay.bonus /= 2;
  }
  // This is set after the halving, so a run with no kills always pays a base of exactly 1.
  if (kills == 0) pay.base = 1;
  return pay;
}
#else
i32 ExpeditionGold(i32 kills, i32 floor) {
  if (kills == 0) return 1;
  // Example: 3 kills ending on floor 2 pay (3+20+10)*5 = 165.
  return (kills + 10 * floor + 10) * 5;
}
#endif

int StoreLoot() {
  // The armoury is a packed list; close any holes first so that the places behind its count are
  // free. The count is then taken once: weapon i of the bag goes to place count + i, or, when that
  // lies past the end, to the first place still free.
  CompactArmoury();
  const int first = CountArmoury();
  int stored = 0;
  for (int i = 0; i < kLootBagSize; ++i) {
    const WeaponRecord& weapon = g_progress.lootBag[i];
    // An empty bag slot is skipped, but its index still moves the next weapon's place on.
    if (weapon.name[0] == 0) continue;
    int place = first + i;
    // The count is taken again here because the weapons placed earlier in this loop have raised
    // it.
    if (place >= kArmouryPlaces) place = CountArmoury();
    if (place < kArmouryPlaces && g_armoury[place].name[0] == 0) {
      PutInArmoury(place, weapon);
      ++stored;
    }
  }
  // The bag is cleared even of weapons that found no place.
  std::memset(g_progress.lootBag, 0, sizeof g_progress.lootBag);
  g_progress.lootCount = 0;
  return stored;
}
