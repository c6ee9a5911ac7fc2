// The hit chance, the damage of a blow and what follows it, strikes and shots.
#include "game/dungeon/combat.h"

#include "game/dungeon/battle_rules.h"
#include "tests/dungeon/battle_fixture.h"

namespace {

// Each CombatTest places its attacker and defender itself, apart from the hero at (60, 60) left by
// SetUp.
class CombatTest : public BattleTest {
 protected:
  // The chance a roll of first value v % 100 = roll would answer, run on a copy of the generator.
  static int ChanceWithRoll(const UnitRecord& a, const UnitRecord& d, int roll) {
    // The shared generator is reseeded so the next draw has v % 100 equal to roll. The test then
    // reads the chance back, or 0 when the roll misses.
    g_random.Reseed(SeedWhoseFirstValue([roll](int v) { return v % 100 == roll; }), 0);
    return RollHitChance(&a, &d);
  }
};

// For example, 70 + (30 − 10) × 3 / 4 = 85, and 70 + (10 − 31) × 3 / 4 = 70 − 15 = 55. The final
// result is clamped to 3..100.
TEST_F(CombatTest, HitChance) {
  struct Case {
    int type;
    int attackerHeight;
    int defenderHeight;
    u16 attackerSpeed;
    u16 defenderSpeed;
    u16 hit;
    i8 avoid;
    int chance;
  };
  const Case cases[] = {
      {ATTACK_MELEE, 0, 0, 30, 10, 70, 0, 85},
      {ATTACK_MELEE, 0, 0, 10, 31, 70, 0, 55},    // -63 / 4 truncates toward zero
      {ATTACK_MELEE, 2, 0, 10, 10, 70, 9, 90},    // 10 % a level; avoidance counts only against arrows
      {ATTACK_MELEE, 3, 0, 10, 10, 80, 0, 100},   // at most 100
      {ATTACK_MELEE, 0, 2, 10, 50, 20, 0, 3},     // at least 3
      {ATTACK_BOW, 0, 0, 10, 10, 60, 2, 50},      // 5 % per avoidance step
      {ATTACK_BOW, 1, 0, 10, 10, 60, -2, 80},     // 10 % a level above the target
      {ATTACK_BOW, 0, 1, 14, 10, 60, 0, 53},
      {ATTACK_SOLID_FLAME, 1, 0, 10, 10, 60, 5, 70},
  };
  // Heights are written to the cells before Fighter, because Place copies the cell height onto the
  // unit.
  for (const Case& c : cases) {
    Cell(61, 60).height = static_cast<i8>(c.attackerHeight);
    Cell(62, 60).height = static_cast<i8>(c.defenderHeight);
    UnitRecord& a = Fighter(2, 61, 60, g_playerTeam, 50, 20, c.attackerSpeed, c.hit);
    a.attackType = static_cast<u8>(c.type);
    UnitRecord& d = Fighter(40, 62, 60, 1, 50, 20, c.defenderSpeed);
    d.arrowAvoid = c.avoid;
    // A roll of chance − 1 must hit and a roll of chance must miss, which pins the hit boundary at
    // roll < chance.
    EXPECT_EQ(ChanceWithRoll(a, d, c.chance - 1), c.chance) << c.type << " " << c.hit;
    if (c.chance < 100) {
      EXPECT_EQ(ChanceWithRoll(a, d, c.chance), 0) << c.type << " " << c.hit;
    }
  }
}

TEST_F(CombatTest, AFrozenDefenderIsAlwaysHitButByArrows) {
  UnitRecord& a = Fighter(2, 61, 60, g_playerTeam, 50, 20, 10, 10);
  UnitRecord& d = Fighter(40, 62, 60, 1);
  d.state = UNIT_FREEZE;
  const u32 before = g_random.draws();
  // Against a frozen target a melee attack returns the attacker's hit of 10 with no draw at all.
  EXPECT_EQ(RollHitChance(&a, &d), 10);
  EXPECT_EQ(g_random.draws(), before);
  a.attackType = ATTACK_BOW;
  // An arrow still rolls against a frozen target, and a roll of 10 misses a chance of 10.
  EXPECT_EQ(ChanceWithRoll(a, d, 10), 0);
}

TEST_F(CombatTest, DamageRanges) {
  struct Case {
    u16 attack;
    u16 defence;
    int effect;
    i8 power;
    int percent;
    int least;
    int most;
  };
  const Case cases[] = {
      {50, 20, 0, 0, 100, 40, 80},   // spread 80, from half of it at 100 %
      {50, 20, 0, 0, 200, 48, 80},   // the chance counts at most as 120 %
      {10, 40, 0, 0, 100, 1, 3},     // a negative spread deals 1..3
      {10, 40, 5, 6, 100, 6, 11},    // minimum damage: power .. 2 x power - 1
      {50, 20, 5, 6, 100, 40, 80},   // above the power it does nothing
      {10, 40, 5, -6, 100, 0, 0},    // a negative power never heals
      {10, 40, 4, -20, 100, 0, 2},
  };
  for (const Case& c : cases) {
    int least = 1000;
    int most = -1000;
    // The least and most damage come from 300 seeds, so each expected bound assumes some seed in
    // 1..300 reaches that extreme.
    for (u32 seed = 1; seed <= 300; ++seed) {
      g_random.Reseed(seed, 0);
      UnitRecord& a = Fighter(2, 61, 60, g_playerTeam, c.attack);
      a.weapon.effect = static_cast<u8>(c.effect);
      a.weapon.power = c.power;
      UnitRecord& d = Fighter(40, 62, 60, 1, 50, c.defence);
      // Starting at 150 HP keeps the largest blows here, up to 80, from killing.
      d.hp = 150;
      ResolveAttack(&a, &d, c.percent);
      least = std::min(least, 150 - d.hp);
      most = std::max(most, 150 - d.hp);
    }
    EXPECT_EQ(least, c.least) << c.attack << "/" << c.defence << " effect " << c.effect;
    EXPECT_EQ(most, c.most) << c.attack << "/" << c.defence << " effect " << c.effect;
  }
}

TEST_F(CombatTest, ACriticalHitDoublesTheBlowAndSuppressesTheEffect) {
  // Draws of a melee blow: the damage, then the critical roll.
  for (const bool critical : {true, false}) {
    // Only the second draw, the critical roll, is constrained. Under 10 it is critical.
    const u32 seed = SeedWhose(2, [&](const std::vector<int>& v) { return (v[1] % 100 < 10) == critical; });
    g_random.Reseed(seed, 0);
    UnitRecord& a = Fighter(2, 61, 60, g_playerTeam, 50);
    a.skill1 = 17;
    a.weapon.effect = 13;  // poison
    UnitRecord& d = Fighter(40, 62, 60, 1, 50, 20);
    // The first draw sets the blow at 40 plus v % 41, which is 40..80. A critical doubles it and
    // skips the poison, showing effect 81 instead of 33.
    const int damage = 40 + RawValues(seed, 1)[0] % 41;
    ResolveAttack(&a, &d, 100);
    EXPECT_EQ(200 - d.hp, critical ? 2 * damage : damage);
    EXPECT_EQ(d.state, critical ? UNIT_GOOD : UNIT_POISON);
    EXPECT_EQ(d.effectId, critical ? 81 : 33);
  }
}

TEST_F(CombatTest, SkillTwentyOneCapsAndSurvives) {
  // The blow's draws: the damage, the critical roll and the saving roll, which is made whatever the
  // defender's HP, also when HP 4 or a blow it outlives decides.
  struct Case {
    u8 hp;
    bool survivalRoll;  // the third value under 80
    u8 hpAfter;
  };
  // Damage of 200..400 always exceeds HP, so a passed roll caps the loss at 99. At 150 HP that
  // leaves 51, at 50 or 99 HP it leaves 1, and at 4 HP the unit still falls.
  const Case cases[] = {{50, true, 1}, {50, false, 0}, {99, true, 1}, {4, true, 0}, {150, true, 51}};
  for (const Case& c : cases) {
    // The second value is kept at 10 or above so no critical doubles the blow.
    const u32 seed = SeedWhose(
        3, [&](const std::vector<int>& v) { return v[1] % 100 >= 10 && (v[2] % 100 < 80) == c.survivalRoll; });
    g_random.Reseed(seed, 0);
    UnitRecord& a = Fighter(2, 61, 60, g_playerTeam, 200);
    UnitRecord& d = Fighter(40, 62, 60, 1, 50, 0);  // spread 400: 200..400
    d.skill2 = 21;
    d.hp = c.hp;
    const u32 before = g_random.draws();
    ResolveAttack(&a, &d, 100);
    EXPECT_EQ(d.hp, c.hpAfter) << int(c.hp);
    EXPECT_EQ(g_random.draws() - before, 3u) << int(c.hp);
  }
}

TEST_F(CombatTest, NobodyDiesWhileTheStageClears) {
  // While the stage clears, a lethal blow leaves 1 HP and stuns, but nobody goes down and no kill
  // is credited.
  g_dungeonState.viewFlags = VIEW_STAGE_CLEARING;
  UnitRecord& a = Fighter(2, 61, 60, g_playerTeam, 200);
  UnitRecord& d = Fighter(40, 62, 60, 1, 50, 0);
  d.hp = 10;
  EXPECT_EQ(ResolveAttack(&a, &d, 100), 0);
  EXPECT_EQ(d.hp, 1);
  EXPECT_EQ(d.state, UNIT_GOOD);
  EXPECT_EQ(d.stunTimer, 4);
  EXPECT_EQ(a.battleKills, 0);
}

TEST_F(CombatTest, AKillCountsAndTheFallenUnitsCrestsAct) {
  UnitRecord& a = Fighter(2, 61, 60, g_playerTeam, 200);
  a.skill1 = 22;
  a.hp = 100;
  UnitRecord& d = Fighter(40, 62, 60, 1, 50, 0);
  d.hp = 10;
  // Crest 14 deals 80 to the attacker when the unit falls. Skill 22 then heals 20..30 for the
  // kill, so 100 HP ends at 40..50.
  d.crest = 14;  // blasts its neighbours as it falls
  UnitRecord& mate = Fighter(41, 63, 60, 1);
  mate.hp = 100;
  Fighter(42, 64, 60, 1);
  // Slot 42 is written as leader so the fallen unit 40 does not lead team 1.
  g_teams[1].members[0] = 42;  // keep the team led by someone else
  EXPECT_EQ(ResolveAttack(&a, &d, 100), 0);
  EXPECT_EQ(d.hp, 0);
  EXPECT_EQ(d.state, UNIT_DOWN);
  EXPECT_EQ(d.statusTimer, 4);
  EXPECT_EQ(a.battleKills, 1);
  EXPECT_GT(a.battleExp, 0);
  EXPECT_EQ(mate.hp, 100);   // its own side is spared
  EXPECT_GE(a.hp, 100 - 80 + 20);  // the blast, then the kill's heal of 20..30
  EXPECT_LE(a.hp, 100 - 80 + 30);
}

TEST_F(CombatTest, TheHerosFallEndsTheBlowAtOnce) {
  UnitRecord& hero = g_units[kHeroUnit];
  hero.hp = 5;
  hero.crest = 7;
  hero.skill1 = 0;
  hero.skill2 = 0;
  hero.totalDefence = 0;
  UnitRecord& avenger = Fighter(2, 59, 60, g_playerTeam);
  avenger.skill1 = 24;
  UnitRecord& a = Fighter(40, 61, 60, 1, 200);
  // A return of 1 marks the hero's fall. Neither the hero's crest 7 shock nor the teammate's
  // revenge follows.
  EXPECT_EQ(ResolveAttack(&a, &hero, 100), 1);
  EXPECT_EQ(hero.state, UNIT_DOWN);
  EXPECT_EQ(avenger.state, UNIT_GOOD);  // no revenge
  EXPECT_EQ(a.hp, 200);                 // no counter shock
}

TEST_F(CombatTest, TheThunderCrestShocksAnAdjacentAttacker) {
  UnitRecord& a = Fighter(2, 61, 60, g_playerTeam, 20);
  a.hp = 5;
  UnitRecord& d = Fighter(40, 62, 60, 1, 50, 20);
  d.crest = 7;
  // The counter shock from crest 7 leaves the adjacent attacker at 1 HP with effect 17.
  ResolveAttack(&a, &d, 100);
  EXPECT_EQ(a.hp, 1);
  EXPECT_EQ(a.effectId, 17);
  // At (58, 60) the attacker is no longer next to the defender at (62, 60), so the second blow
  // causes no shock.
  Place(2, 58, 60);
  a.hp = 50;
  a.stunTimer = 0;
  ResolveAttack(&a, &d, 100);
  EXPECT_EQ(a.hp, 50);
}

TEST_F(CombatTest, MeleeStrikesAtFrameFour) {
  UnitRecord& a = Fighter(2, 61, 60, g_playerTeam, 50, 20, 10, 100);
  // ACTION_ATTACK + 3 faces direction 3, toward (62, 60).
  a.action = ACTION_ATTACK + 3;
  UnitRecord& d = Fighter(40, 62, 60, 1);
  for (int frame = 0; frame < 8; ++frame) {
    a.frame = static_cast<u8>(frame);
    d.hp = 200;
    // The defender's stun is cleared each frame so that only the frame decides whether the blow
    // lands.
    d.stunTimer = 0;
    StrikeOrShoot(&a);
    EXPECT_EQ(d.hp < 200, frame == 4) << frame;
  }
  a.frame = 4;
  d.hp = 200;
  d.stunTimer = 3;  // cannot be hit
  StrikeOrShoot(&a);
  EXPECT_EQ(d.hp, 200);
}

TEST_F(CombatTest, ArrowsFlyPastAlliesAndMayHitTheNextEnemy) {
  UnitRecord& archer = Fighter(2, 61, 60, g_playerTeam, 50, 20, 10, 100);
  archer.attackType = ATTACK_BOW;
  archer.action = ACTION_ATTACK + 3;
  archer.frame = 7;
  UnitRecord& mate = Fighter(3, 63, 60, g_playerTeam);
  UnitRecord& enemy = Fighter(40, 65, 60, 1);
  // An arrow is launched from frame 7 as shot kind 1 with range 12. Its step is 8 + direction,
  // here 11.
  EXPECT_EQ(StrikeOrShoot(&archer), 0);
  EXPECT_EQ(archer.shotKind, 1);
  EXPECT_EQ(archer.shotRange, 12);
  EXPECT_EQ(archer.shotStep, 11);
  // The shot moves one cell per update, from 61 through 62, 63 and 64 to 65. It passes the mate at
  // 63 and stops on the enemy, leaving mark 4 on the cell.
  for (int i = 0; i < 4; ++i) UpdateShot(&archer);
  EXPECT_EQ(mate.hp, 200);
  EXPECT_EQ(archer.shotX, 65);
  EXPECT_LT(enemy.hp, 200);
  EXPECT_EQ(archer.shotRange, 0);
  EXPECT_EQ(archer.shotStep, 0);
  EXPECT_EQ(Cell(65, 60).overlay, 4);  // direction 3 + 1
  // One more update after the shot stops clears the shot kind.
  UpdateShot(&archer);
  EXPECT_EQ(archer.shotKind, 0);
}

TEST_F(CombatTest, AMissedArrowFliesOn) {
  UnitRecord& archer = Fighter(2, 61, 60, g_playerTeam, 50, 20, 10, 0);
  archer.attackType = ATTACK_BOW;
  archer.shotKind = 1;
  archer.shotRange = 12;
  archer.shotStep = 11;
  archer.shotX = 61;
  archer.shotY = 60;
  Fighter(40, 62, 60, 1);
  // An archer's hit of 0 still gives the minimum chance of 3, so any roll of 3 or more misses. The
  // arrow then loses one range and keeps its step.
  g_random.Reseed(SeedWhoseFirstValue([](int v) { return v % 100 >= 3; }), 0);
  UpdateShot(&archer);
  EXPECT_EQ(archer.shotRange, 11);
  EXPECT_EQ(archer.shotStep, 11);
}

TEST_F(CombatTest, ShotsStopAtBlockedCellsAndTheMapsEdge) {
  UnitRecord& caster = Fighter(2, 61, 60, g_playerTeam);
  caster.attackType = ATTACK_SOLID_FLAME;
  caster.action = ACTION_ATTACK + 3;
  caster.frame = 4;
  StrikeOrShoot(&caster);
  // Solid flame leaves as kind 0x81 with range 8. Its mark on (62, 60) is 0x81 + 4, and the
  // blocked cell at (63, 60) ends it on the next update.
  EXPECT_EQ(caster.shotKind, 0x81);
  EXPECT_EQ(caster.shotRange, 8);
  Cell(63, 60).flags |= CELL_BLOCKED;
  UpdateShot(&caster);
  EXPECT_EQ(Cell(62, 60).overlay, 0x81 + 4);
  UpdateShot(&caster);
  EXPECT_EQ(caster.shotKind, 0);

  // At the edge of the map nothing outside it is read or written.
  UnitRecord& archer = Fighter(3, 126, 0, g_playerTeam);
  archer.shotKind = 1;
  archer.shotRange = 12;
  // Step 10 is direction 2, (+1, −1). From (126, 1) the first update reaches the corner (127, 0).
  // The next one would leave the map, so the shot ends where it stands.
  archer.shotStep = 8 + 2;  // (1, -1)
  archer.shotX = 126;
  archer.shotY = 1;
  UpdateShot(&archer);
  EXPECT_EQ(archer.shotX, 127);
  EXPECT_EQ(archer.shotY, 0);
  UpdateShot(&archer);
  EXPECT_EQ(archer.shotKind, 0);
  EXPECT_EQ(archer.shotX, 127);
  EXPECT_EQ(archer.shotY, 0);
  // The shot mark left by the archer is cleared before the test ends.
  ClearShotMark(&archer);
}

}  // namespace
