// Statuses, damage modifiers, instant death, hit reactions, area damage, healing, pushing, traps.
#include "game/dungeon/battle_rules.h"

#include "game/dungeon/floor_tables.h"
#include "game/dungeon/traps.h"
#include "tests/dungeon/battle_fixture.h"

namespace {

// Every case builds a fresh unit in slot 40 through the fixture's Fighter, so the hero from SetUp
// at (60, 60) stays the one neighbour these tests can count on.
class BattleRulesTest : public BattleTest {
 protected:
  // A unit of team 1 beside the hero: monster (0: not a monster) with this crest.
  static UnitRecord& Target(int monster, int crest) {
    UnitRecord& u = Fighter(40, 61, 60, 1);
    if (monster != 0) {
      u.unitClass = CLASS_MONSTER;
      // The sprite set is the monster number plus 10. For example, monster 44 becomes set 54, and
      // monster 0 becomes set 10, which the spawn-row test below relies on.
      u.spriteSet = static_cast<u8>(monster + 10);
    }
    u.crest = static_cast<u8>(crest);
    return u;
  }
};

// Result 2 is what crests give (crest 5 against poison, crest 12 against freeze). Result 1 is a
// state that cannot take, such as poison on a frozen unit or anything at HP 0. Result 0 means the
// state applies.
TEST_F(BattleRulesTest, StatusImmunity) {
  struct Case {
    u8 state;  // the unit's state before
    int crest;
    int skill;
    u8 hp;
    int applied;  // the state tried
    int result;
  };
  const Case cases[] = {
      {UNIT_GOOD, 0, 0, 100, UNIT_POISON, 0},
      {UNIT_POISON, 0, 0, 100, UNIT_FREEZE, 0},   // freeze replaces poison
      {UNIT_FREEZE, 0, 0, 100, UNIT_POISON, 1},   // a frozen unit cannot be poisoned
      {UNIT_BLIND, 0, 0, 100, UNIT_FREEZE, 1},
      {UNIT_GOOD, 0, 0, 0, UNIT_BLIND, 1},        // HP 0
      {UNIT_GOOD, 5, 0, 100, UNIT_POISON, 2},
      {UNIT_GOOD, 5, 0, 100, UNIT_BLIND, 0},
      {UNIT_GOOD, 12, 0, 100, UNIT_FREEZE, 2},
  };
  for (const Case& c : cases) {
    // Slot 40 is reused every pass. Fighter sees the old name, so it first takes the previous unit
    // off its cell and out of team 1. That way no case inherits the last one's cell or membership.
    UnitRecord& u = Fighter(40, 61, 60, 1);
    u.state = c.state;
    u.crest = static_cast<u8>(c.crest);
    u.skill1 = static_cast<i8>(c.skill);
    u.hp = c.hp;
    // The draw counter is read before the call so the check after it proves that none of these
    // eight cases touched the generator.
    const u32 before = g_random.draws();
    EXPECT_EQ(CheckStatusImmunity(&u, c.applied), c.result) << int(c.state) << " " << c.crest;
    EXPECT_EQ(g_random.draws(), before);  // no roll without crest 2 or skill 20
  }
}

TEST_F(BattleRulesTest, ImmunityRollsOnlyForCrestTwoAndSkillTwenty) {
  UnitRecord& u = Fighter(40, 61, 60, 1);
  u.crest = 2;
  // The seeds are found by replaying the generator's formula in RawValues. A first value of 59
  // resists and 60 does not, which pins crest 2's threshold at rolls under 60. The skill 20 pair
  // below pins its threshold at rolls under 30.
  const u32 resisted = SeedWhoseFirstValue([](int v) { return v % 100 == 59; });
  // Reseed with the found seed makes the next draw exactly the value SeedWhoseFirstValue tested.
  g_random.Reseed(resisted, 0);
  EXPECT_EQ(CheckStatusImmunity(&u, UNIT_BLIND), 2);
  EXPECT_EQ(g_random.draws(), 1u);
  const u32 taken = SeedWhoseFirstValue([](int v) { return v % 100 == 60; });
  g_random.Reseed(taken, 0);
  EXPECT_EQ(CheckStatusImmunity(&u, UNIT_BLIND), 0);
  u.crest = 0;
  // Clearing the crest first means only skill2 can be the source of the roll that follows.
  u.skill2 = 20;
  g_random.Reseed(SeedWhoseFirstValue([](int v) { return v % 100 == 29; }), 0);
  EXPECT_EQ(CheckStatusImmunity(&u, UNIT_BLIND), 2);
  g_random.Reseed(SeedWhoseFirstValue([](int v) { return v % 100 == 30; }), 0);
  EXPECT_EQ(CheckStatusImmunity(&u, UNIT_BLIND), 0);
}

TEST_F(BattleRulesTest, StatusDurationsHalvedByResistance) {
  struct Case {
    int state;
    int full;
  };
  // Each state is paired with its full duration in ticks. Resistance halves it with integer
  // division, so freeze goes from 50 to 25 and blind from 80 to 40.
  for (const Case c : {Case{UNIT_POISON, 100}, Case{UNIT_FREEZE, 50}, Case{UNIT_BLIND, 80}, Case{UNIT_SLEEP, 100}}) {
    // Value 1 stands for crest 1 and value 2 for skill2 of 2, so both sources of halving are
    // covered for every state.
    for (const int resist : {0, 1, 2}) {  // none, crest 1, skill 2
      UnitRecord& u = Fighter(40, 61, 60, 1);
      if (resist == 1) u.crest = 1;
      if (resist == 2) u.skill2 = 2;
      // The 33 passed in is expected back as effectId, with the animation frame restarted at 0.
      EXPECT_EQ(ApplyStatus(&u, c.state, 33), 1);
      EXPECT_EQ(u.state, c.state);
      EXPECT_EQ(u.statusTimer, resist == 0 ? c.full : c.full / 2);
      EXPECT_EQ(u.effectId, 33);
      EXPECT_EQ(u.effectFrame, 0);
    }
  }
  UnitRecord& u = Fighter(40, 61, 60, 1);
  u.crest = 12;
  u.effectId = 0;
  // A resisted status returns 0 like a failure, but it still shows effect 25.
  EXPECT_EQ(ApplyStatus(&u, UNIT_BLIND, 65), 0);
  EXPECT_EQ(u.effectId, 25);  // resisted
  u.crest = 0;
  u.state = UNIT_BLIND;
  u.effectId = 0;
  // Unlike the resisted case above, a status that cannot apply to a blind unit leaves effectId
  // untouched.
  EXPECT_EQ(ApplyStatus(&u, UNIT_POISON, 33), 0);
  EXPECT_EQ(u.effectId, 0);  // not applicable: nothing shows
}

TEST_F(BattleRulesTest, DamageModifiers) {
  struct Case {
    int crest;
    int skill;
    int team;  // 0 the player's, 1 an enemy
    int spriteSet;
    u16 defence;
    int physical;  // of 100
    int physicalResult;
    int magic;     // of 100
    int magicResult;
  };
  // Both modifiers scale a value of 100 in place. Return 0 leaves it alone, 1 gives 75, 2 gives a
  // lower physical or a halved magic value, and 3 gives zero or, as below, a unit at HP 0.
  const Case cases[] = {
      {0, 0, 1, 0, 20, 100, 0, 100, 0},
      {9, 0, 1, 0, 20, 50, 2, 100, 0},
      {6, 0, 1, 0, 20, 75, 1, 75, 1},
      {3, 0, 1, 0, 20, 100, 0, 50, 2},
      {11, 0, 1, 0, 20, 100, 0, 0, 3},
      {0, 20, 1, 0, 20, 100, 0, 75, 1},
      {0, 0, 0, 0, 300, 100, 0, 100, 0},   // the player's team is never capped
      {0, 0, 1, 0, 250, 60, 2, 100, 0},
      {0, 0, 1, 53, 20, 26, 2, 100, 0},    // monster 43
      {0, 0, 1, 57, 20, 36, 2, 100, 0},    // monster 47
      {9, 0, 1, 0, 300, 50, 2, 100, 0},    // the crest comes first, then no cap
  };
  for (const Case& c : cases) {
    // Player-team rows use slot 2 in g_playerTeam and enemy rows use slot 40 in team 1. Only
    // enemies get the defence cap, as the 300-defence row shows.
    UnitRecord& u = Fighter(c.team == 0 ? 2 : 40, 61, 60, c.team == 0 ? g_playerTeam : 1);
    u.crest = static_cast<u8>(c.crest);
    u.skill1 = static_cast<i8>(c.skill);
    u.totalDefence = c.defence;
    // Sprite sets 53 and 57 are monsters 43 and 47 under the plus-10 mapping of Target.
    if (c.spriteSet != 0) {
      u.unitClass = CLASS_MONSTER;
      u.spriteSet = static_cast<u8>(c.spriteSet);
    }
    int physical = 100;
    int magic = 100;
    EXPECT_EQ(ApplyPhysicalDamageModifier(&u, &physical), c.physicalResult) << c.crest << "/" << c.spriteSet;
    EXPECT_EQ(physical, c.physical) << c.crest << "/" << c.spriteSet;
    EXPECT_EQ(ApplyMagicDamageModifier(&u, &magic), c.magicResult) << c.crest;
    EXPECT_EQ(magic, c.magic) << c.crest;
  }
  // With defence 250 an enemy's 100 becomes 60. An incoming 40 is already below that, so the cap
  // changes nothing and the call returns 0.
  UnitRecord& capped = Fighter(40, 61, 60, 1);
  capped.totalDefence = 250;
  int small = 40;
  EXPECT_EQ(ApplyPhysicalDamageModifier(&capped, &small), 0);  // a cap that lowers nothing
  // At HP 0 the magic modifier answers 3 while leaving the value at 100.
  capped.hp = 0;
  int magic = 100;
  EXPECT_EQ(ApplyMagicDamageModifier(&capped, &magic), 3);
  EXPECT_EQ(magic, 100);
}

TEST_F(BattleRulesTest, InstantDeath) {
  struct Case {
    int skill;
    int portrait;
    u8 hp;
    int result;
    u8 hpAfter;
  };
  // Skill 21 turns a kill into 99 damage, so 150 HP drops to 51 while 99 HP still dies. Portraits
  // 5 and 6 show the same 99 cap, taking 100 HP to 1 and 120 HP to 21.
  const Case cases[] = {
      {0, 0, 150, 1, 0},
      {21, 0, 150, 1, 51},  // survives with 99 taken
      {21, 0, 99, 1, 0},
      {0, 5, 100, 1, 1},
      {0, 6, 120, 1, 21},
  };
  for (const Case& c : cases) {
    // The slot is in the player's team, so there is no monster or crest immunity here and the
    // cases differ only by skill, portrait and HP.
    UnitRecord& u = Fighter(2, 61, 60, g_playerTeam);
    u.skill1 = static_cast<i8>(c.skill);
    u.portrait = static_cast<u8>(c.portrait);
    u.hp = c.hp;
    EXPECT_EQ(ApplyInstantDeath(&u), c.result);
    EXPECT_EQ(u.hp, c.hpAfter) << c.skill << " " << int(c.hp);
    EXPECT_EQ(u.effectId, 73);
  }
}

TEST_F(BattleRulesTest, InstantDeathImmunity) {
  g_dungeonState.floor = 2;  // the floor's first spawn monster is 44
  struct Case {
    int monster;  // 0: not a monster
    int crest;
    int immune;
  };
  // On dungeon 3 floor 2, monsters 39, 43, 44, 46 and 47 and crest 10 are immune, while 38 and 45
  // and a plain unit are not.
  const Case cases[] = {{44, 0, 1}, {45, 0, 0}, {39, 0, 1}, {43, 0, 1}, {46, 0, 1}, {47, 0, 1},
                        {38, 0, 0}, {0, 10, 1}, {0, 0, 0}};
  for (const Case& c : cases) {
    UnitRecord& u = Target(c.monster, c.crest);
    // Immunity shows as effect 25 with HP untouched at 200. A kill shows effect 73 with HP 0.
    EXPECT_EQ(ApplyInstantDeath(&u), 1 - c.immune) << c.monster;
    EXPECT_EQ(u.effectId, c.immune ? 25 : 73);
    EXPECT_EQ(u.hp, c.immune ? 200 : 0);
  }
}

TEST_F(BattleRulesTest, ASpawnRowWithoutABossMakesNoMonsterImmune) {
  g_dungeonState.dungeon = 0;
  g_dungeonState.floor = 5;  // game II keeps no spawn row here: monster 0
  // The assertion guards the premise against the table. If floor 5 of dungeon 0 ever gains a spawn
  // row, the test stops instead of passing for the wrong reason.
  ASSERT_EQ(g_spawnTable[0][5].pairs[0].monster, 0);
  UnitRecord& u = Fighter(40, 61, 60, 1);
  u.unitClass = CLASS_MONSTER;
  u.spriteSet = 10;  // "monster 0"
  EXPECT_EQ(ApplyInstantDeath(&u), 1);
}

TEST_F(BattleRulesTest, SkillTwentyRollsAgainstInstantDeathEvenWhenImmune) {
  g_dungeonState.floor = 2;  // the floor's first spawn monster is 44
  struct Case {
    int monster;  // 0: not a monster
    int skill;
    int crest;
    u32 draws;
  };
  // The draw count shows that skill 20 rolls even before crest or monster immunity settles the
  // outcome. Without the skill, no draw is made.
  const Case cases[] = {
      {0, 20, 0, 1},   // the roll decides
      {0, 20, 10, 1},  // immune by the crest
      {40, 20, 0, 1},  // immune monsters roll too
      {44, 20, 0, 1},  // the floor's first spawn monster
      {46, 20, 0, 1},
      {0, 0, 10, 0},  // no skill, no roll
      {0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    UnitRecord& u = Target(c.monster, c.crest);
    // The skill is set after Target because Fighter rebuilds the unit from plain stats each pass.
    u.skill1 = static_cast<u8>(c.skill);
    const u32 before = g_random.draws();
    ApplyInstantDeath(&u);
    EXPECT_EQ(g_random.draws() - before, c.draws) << "monster " << c.monster << " skill " << c.skill << " crest "
                                                  << c.crest;
  }
}

TEST_F(BattleRulesTest, HitReactionsAndForceUps) {
  UnitRecord& u = Fighter(40, 61, 60, 1);
  // Skill 25 at 60 HP gives the low-HP force-up with timer 255. Each hit also sets stun 4 and an
  // HP-bar timer of 32.
  u.skill1 = 25;
  u.hp = 60;
  u.state = UNIT_POISON;
  ApplyHitReactions(&u);
  EXPECT_EQ(u.stunTimer, 4);
  EXPECT_EQ(u.hpBarTimer, 32);
  EXPECT_EQ(u.state, UNIT_FORCEUP_LOWHP);
  EXPECT_EQ(u.statusTimer, 255);
  u.statusTimer = 10;
  ApplyHitReactions(&u);
  EXPECT_EQ(u.statusTimer, 255);  // renewed on every hit

  UnitRecord& opener = Fighter(41, 62, 60, 1);
  // Skill 27 in the second slot gives the opening force-up with timer 64. A later hit leaves the
  // timer at 5 because the unit is no longer UNIT_GOOD.
  opener.skill2 = 27;
  ApplyHitReactions(&opener);
  EXPECT_EQ(opener.state, UNIT_FORCEUP_OPENING);
  EXPECT_EQ(opener.statusTimer, 64);
  opener.statusTimer = 5;
  ApplyHitReactions(&opener);
  EXPECT_EQ(opener.statusTimer, 5);  // only from UNIT_GOOD

  UnitRecord& avenger = Fighter(42, 63, 60, 1);
  avenger.skill1 = 24;
  UnitRecord& fallen = Fighter(43, 64, 60, 1);
  UnitRecord& downMate = Fighter(44, 65, 60, 1);
  downMate.skill1 = 24;
  downMate.state = UNIT_DOWN;
  // Only living teammates with skill 24 react to the fall, so downMate stays UNIT_DOWN.
  TriggerRevengeForceUp(&fallen);
  EXPECT_EQ(avenger.state, UNIT_FORCEUP_REVENGE);
  EXPECT_EQ(avenger.statusTimer, 255);
  EXPECT_EQ(downMate.state, UNIT_DOWN);
  // Giving the avenger the low-HP conditions afterwards checks that a later force-up does not
  // overwrite revenge.
  avenger.skill1 = 25;
  avenger.hp = 10;
  ApplyHitReactions(&avenger);
  EXPECT_EQ(avenger.state, UNIT_FORCEUP_REVENGE);  // revenge is not replaced
}

TEST_F(BattleRulesTest, AreaDamageNeverKills) {
  UnitRecord& centre = Fighter(40, 61, 60, 1);
  UnitRecord& weak = Fighter(41, 62, 60, 1);
  weak.hp = 5;
  UnitRecord& resistant = Fighter(42, 61, 61, 1);
  resistant.crest = 11;
  UnitRecord& stunned = Fighter(43, 60, 61, 1);
  stunned.stunTimer = 2;
  UnitRecord& mate = Fighter(2, 61, 59, g_playerTeam);
  // Directions 0 to 7 around (61, 60) are (60,59), (61,59), (62,59), (62,60), (62,61), (61,61),
  // (60,61) and (60,60). The mate, weak and hero are hit. The crest-11 unit resists with effect
  // 25, and the stunned one is skipped.
  EXPECT_EQ(ApplyAreaDamageAround(&centre, 30, 255, 81), 3);  // the hero, the mate and the weak one
  // Five HP minus 30 would kill, so area damage stops at 1. The full-HP units drop from 200 to
  // 170.
  EXPECT_EQ(weak.hp, 1);
  EXPECT_EQ(resistant.hp, 200);
  EXPECT_EQ(resistant.effectId, 25);
  EXPECT_EQ(stunned.hp, 200);
  EXPECT_EQ(mate.hp, 170);
  EXPECT_EQ(g_units[kHeroUnit].hp, 170);
  // Frames run 0, 1, 2 in direction order over the units hit: (60,59) none, (61,59) mate, ...
  EXPECT_EQ(g_units[kHeroUnit].effectFrame, 2);  // direction 7, hit third
  EXPECT_EQ(mate.effectFrame, 0);
  EXPECT_EQ(weak.effectFrame, 1);
  // Each unit hit is stunned for 4, as with a single blow.
  EXPECT_EQ(weak.stunTimer, 4);
  // The enemies' side is spared.
  EXPECT_EQ(ApplyAreaDamageAround(&centre, 30, 2, 81), 0);
}

TEST_F(BattleRulesTest, Healing) {
  UnitRecord& u = Fighter(2, 61, 60, g_playerTeam);
  // At 190 HP a heal of 30 tops out at 200 and starts effect 49 because no other animation is
  // running.
  u.hp = 190;
  HealUnit(&u, 30);
  EXPECT_EQ(u.hp, 200);
  EXPECT_EQ(u.effectId, 49);
  u.effectId = 81;
  u.hp = 100;
  HealUnit(&u, 5);
  EXPECT_EQ(u.hp, 105);
  EXPECT_EQ(u.effectId, 81);  // another animation runs on
  u.shotKind = 1;
  u.shotRange = 6;
  u.effectId = 0;
  HealUnit(&u, 5);
  EXPECT_EQ(u.shotRange, 6);  // the heal leaves a shot in flight alone
  // A downed unit at 0 HP is not revived by a heal.
  u.state = UNIT_DOWN;
  u.hp = 0;
  HealUnit(&u, 50);
  EXPECT_EQ(u.hp, 0);

  // A draw for every occupied member slot, also for units the heal skips.
  UnitRecord& a = Fighter(40, 70, 60, 1);
  UnitRecord& b = Fighter(41, 71, 60, 1);
  a.hp = 10;
  b.hp = 0;
  b.state = UNIT_DOWN;
  const u32 before = g_random.draws();
  HealTeam(1);
  EXPECT_EQ(g_random.draws() - before, 2u);
  // From 10 HP, team 1 gains 50 to 80 and the player's team gains 85 to 110, as the bounds below
  // show.
  EXPECT_GE(a.hp, 60);
  EXPECT_LE(a.hp, 90);
  EXPECT_EQ(b.hp, 0);
  g_units[kHeroUnit].hp = 10;
  HealTeam(g_playerTeam);
  EXPECT_GE(g_units[kHeroUnit].hp, 95);
  EXPECT_LE(g_units[kHeroUnit].hp, 120);
}

TEST_F(BattleRulesTest, PushingMovesOnlyOntoFreeCells) {
  UnitRecord& u = Fighter(40, 61, 60, 1);
  u.action = 11;
  u.frame = 5;
  // Trap type 3 sits in bits 5 and up of (63, 60) so the second push can show that pushing onto a
  // trap does not trigger it.
  Cell(63, 60).flags |= CELL_TRAP_MASK & (3 << 5);
  // Direction 3 is (+1, 0), so x goes from 61 to 62 and the occupancy moves with the unit.
  PushUnit(&u, 3);
  EXPECT_EQ(u.x, 62);
  EXPECT_EQ(Cell(61, 60).occupant, 0);
  EXPECT_EQ(Cell(62, 60).occupant, 40);
  PushUnit(&u, 3 + 8);  // the direction is taken & 7
  EXPECT_EQ(u.x, 63);
  // The current action and animation frame survive a push unchanged.
  EXPECT_EQ(u.action, 11);
  EXPECT_EQ(u.frame, 5);
  EXPECT_EQ(u.hp, 200);  // no trap springs
  Cell(64, 60).flags |= CELL_BLOCKED;
  PushUnit(&u, 3);
  EXPECT_EQ(u.x, 63);
  // The unit at (63, 61) in direction 5 (0, +1) is team 1, the same team as the pushed unit.
  Fighter(41, 63, 61, 1);
  PushUnit(&u, 5);  // an ally
  EXPECT_EQ(u.y, 60);
  Fighter(2, 62, 59, g_playerTeam);
  PushUnit(&u, 7 - 7);  // (-1, -1): an enemy
  EXPECT_EQ(u.x, 63);
  EXPECT_EQ(u.y, 60);
  // Terrain 0 makes (62, 60) unusable even though it is neither blocked nor occupied.
  Cell(62, 60).terrain = 0;
  PushUnit(&u, 7);
  EXPECT_EQ(u.x, 63);
}

TEST_F(BattleRulesTest, EachTrapType) {
  struct Case {
    int type;
    int crest;
    int minLoss;
    int maxLoss;
    u8 state;
    u8 label;
    u8 sound;  // cue 18's sound, 0 when the miss cue played
  };
  // Crest 4 takes no loss and no status, sets label 2 with timer 36, and silences cue 18 for types
  // 1 to 4. Types 5 and 6 still play their sounds.
  const Case cases[] = {
      {1, 0, 10, 20, UNIT_GOOD, 1, 15},   {2, 0, 0, 0, UNIT_BLIND, 1, 33},    {3, 0, 16, 30, UNIT_FREEZE, 1, 30},
      {4, 0, 10, 20, UNIT_POISON, 1, 15}, {5, 0, 30, 50, UNIT_GOOD, 1, 31},   {6, 0, 40, 60, UNIT_GOOD, 1, 38},
      {1, 4, 0, 0, UNIT_GOOD, 2, 0},      {2, 4, 0, 0, UNIT_GOOD, 2, 0},      {3, 4, 0, 0, UNIT_GOOD, 2, 0},
      {4, 4, 0, 0, UNIT_GOOD, 2, 0},      {5, 4, 0, 0, UNIT_GOOD, 2, 31},     {6, 4, 0, 0, UNIT_GOOD, 2, 38},
  };
  for (const Case& c : cases) {
    ResetSoundCues();
    // Zeroing cue 18 before each case makes a sound of 0 afterwards mean the cue did not play.
    g_cueTable[18].sound = 0;
    UnitRecord& u = Fighter(2, 61, 60, g_playerTeam);
    u.crest = static_cast<u8>(c.crest);
    UnitRecord& neighbour = Fighter(3, 62, 60, g_playerTeam);
    // Assigning flags outright puts only the trap type in bits 5 and up, dropping whatever the
    // previous case left on the cell.
    Cell(61, 60).flags = static_cast<u8>(c.type << 5);
    TriggerTrap(&u);
    const int loss = 200 - u.hp;
    EXPECT_GE(loss, c.minLoss) << c.type << "/" << c.crest;
    EXPECT_LE(loss, c.maxLoss) << c.type << "/" << c.crest;
    EXPECT_EQ(u.state, c.state) << c.type << "/" << c.crest;
    EXPECT_EQ(u.trapLabel, c.label);
    // Label 1 is shown for 20 ticks and label 2 for 36. Every trap, resisted or not, stuns for 8
    // and clears the trap bits.
    EXPECT_EQ(u.trapTimer, c.label == 1 ? 20 : 36);
    EXPECT_EQ(u.stunTimer, 8);
    EXPECT_EQ(Cell(61, 60).flags & CELL_TRAP_MASK, 0);
    EXPECT_EQ(g_cueTable[18].sound, c.sound) << c.type << "/" << c.crest;
    // Trap 6 blasts the neighbours for 30, crest or not, allies included.
    EXPECT_EQ(neighbour.hp, c.type == 6 ? 170 : 200);
  }
  UnitRecord& low = Fighter(2, 61, 60, g_playerTeam);
  low.hp = 3;
  // Trap 6 costs 40 to 60. From 3 HP that stops at 1.
  Cell(61, 60).flags = 6 << 5;
  TriggerTrap(&low);
  EXPECT_EQ(low.hp, 1);  // a trap never kills
  // The blocked bit set alongside type 7 must survive, which shows the trap touches only the trap
  // bits.
  Cell(61, 60).flags = 7 << 5 | CELL_BLOCKED;
  TriggerTrap(&low);
  EXPECT_EQ(Cell(61, 60).flags, CELL_BLOCKED);
  EXPECT_EQ(low.trapLabel, 1);  // type 7 only clears the bits
}

}  // namespace
