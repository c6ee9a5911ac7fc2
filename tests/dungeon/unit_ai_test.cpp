// Scenarios of the unit AI on a flat floor with fixed seeds.
#include "game/dungeon/unit_ai.h"

#include "game/dungeon/floor_tables.h"
#include "game/dungeon/formation.h"
#include "game/dungeon/simulation.h"
#include "tests/dungeon/battle_fixture.h"

namespace {

class UnitAiTest : public BattleTest {
 protected:
  // A frozen enemy that stays where it is.
  static UnitRecord& Statue(int index, int x, int y, int team) {
    UnitRecord& u = Fighter(index, x, y, team);
    u.state = UNIT_FREEZE;
    u.statusTimer = 250;
    return u;
  }
};

TEST_F(UnitAiTest, ABlindUnitNeverStartsAnAttack) {
  UnitRecord& blind = Fighter(2, 61, 60, g_playerTeam);
  blind.personality = 1;  // charges whatever it finds
  Statue(40, 62, 60, 1);
  Statue(41, 62, 61, 1);
  Statue(42, 61, 61, 1);
  for (u32 seed = 1; seed <= 20; ++seed) {
    g_random.Reseed(seed, 0);
    for (int tick = 0; tick < 60; ++tick) {
      blind.state = UNIT_BLIND;
      blind.statusTimer = 80;
      g_units[40].statusTimer = g_units[41].statusTimer = g_units[42].statusTimer = 250;
      ASSERT_NE(StepSimulation(0, 0), -1);
      ASSERT_LT(blind.action, ACTION_ATTACK) << "seed " << seed << " tick " << tick;
    }
  }
  // Seeing again next to them, it strikes soon.
  Place(2, 61, 60);
  blind.state = UNIT_GOOD;
  blind.statusTimer = 0;
  bool struck = false;
  for (int tick = 0; tick < 60 && !struck; ++tick) {
    StepSimulation(0, 0);
    struck = blind.action >= ACTION_ATTACK;
  }
  EXPECT_TRUE(struck);
}

TEST_F(UnitAiTest, AMemberFarFromItsLeaderReturnsToFormation) {
  UnitRecord& member = Fighter(2, 70, 60, g_playerTeam);  // 10 cells from the hero
  member.formX = 0;
  member.formY = 1;
  member.personality = 1;  // would charge anything it found
  Statue(40, 72, 60, 1);   // 2 cells away, well inside its sight
  g_units[kHeroUnit].action = 1;
  i32 fx = 0;
  i32 fy = 0;
  GetFormationSlotPos(g_playerTeam, 2, &fx, &fy);
  ASSERT_EQ(fx, 60);
  ASSERT_EQ(fy, 61);
  for (int tick = 0; tick < 150; ++tick) {
    g_units[40].statusTimer = 250;
    StepSimulation(0, 0);
    EXPECT_LT(member.action, ACTION_ATTACK) << tick;
  }
  EXPECT_LE(GetChebyshevDistance(member.x, member.y, fx, fy), 1);
  EXPECT_EQ(g_units[40].hp, 200);
}

TEST_F(UnitAiTest, AShooterKeepsItsDistance) {
  int stepped = 0;
  for (u32 seed = 1; seed <= 100; ++seed) {
    g_random.Reseed(seed, 0);
    UnitRecord& shooter = Fighter(2, 62, 60, g_playerTeam);
    shooter.unitClass = CLASS_SHOOTER;
    shooter.attackType = ATTACK_BOW;
    shooter.personality = 1;
    Statue(40, 64, 61, 1);  // 2 cells away
    const int before = GetChebyshevDistance(shooter.x, shooter.y, 64, 61);
    RunUnitAi(&g_teams[g_playerTeam], &shooter);
    if (shooter.action >= ACTION_STEP && shooter.action < ACTION_ATTACK) {
      ++stepped;
      EXPECT_GT(GetChebyshevDistance(shooter.x, shooter.y, 64, 61), before) << seed;
    }
  }
  EXPECT_GT(stepped, 5);
}

TEST_F(UnitAiTest, MonstersCloseOnTheLeaderAfterTheChaseLimit) {
  for (const bool chasing : {false, true}) {
    SetUp();
    for (int k = 0; k < 4; ++k) {
      UnitRecord& m = Fighter(40 + k, 90 + k, 60, 1);
      m.unitClass = CLASS_MONSTER;
      m.personality = k == 0 ? 0x07 : 0x01;
    }
    g_dungeonState.floorTicks = chasing ? g_chaseTimeLimit[3] : 0;
    for (int tick = 0; tick < 300; ++tick) {
      if (!chasing) g_dungeonState.floorTicks = 0;
      g_units[kHeroUnit].hp = 200;
      StepSimulation(0, 0);
    }
    const int distance = GetUnitDistance(&g_units[40], &g_units[kHeroUnit]);
    if (chasing)
      EXPECT_LE(distance, 2);
    else
      EXPECT_GE(distance, 25);  // the hero lies beyond the leader's sight
  }
}

TEST_F(UnitAiTest, SluggishUnitsIdleThreeTicksInFourMonstersOneInTen) {
  struct Case {
    u8 personality;
    u8 unitClass;
    int least;
    int most;  // of 400 decisions next to an enemy, how many struck
  };
  const Case cases[] = {{0x87, CLASS_WARRIOR, 70, 130}, {0x87, CLASS_MONSTER, 70, 130}, {0x07, CLASS_MONSTER, 340, 380},
                        {0x07, CLASS_WARRIOR, 400, 400}};
  for (const Case& c : cases) {
    int struck = 0;
    for (u32 seed = 1; seed <= 400; ++seed) {
      g_random.Reseed(seed, 0);
      UnitRecord& u = Fighter(40, 80, 60, 1);
      u.personality = c.personality;
      u.unitClass = c.unitClass;
      Fighter(2, 81, 60, g_playerTeam);
      RunUnitAi(&g_teams[1], &u);
      struck += u.action >= ACTION_ATTACK;
    }
    EXPECT_GE(struck, c.least) << int(c.personality) << " class " << int(c.unitClass);
    EXPECT_LE(struck, c.most) << int(c.personality) << " class " << int(c.unitClass);
  }
}

TEST_F(UnitAiTest, OrderTwoTurnsEveryApproachIntoAFlight) {
  UnitRecord& member = Fighter(2, 61, 60, g_playerTeam);
  member.personality = 1;
  Statue(40, 64, 60, 1);
  g_teams[g_playerTeam].order = 2;
  for (u32 seed = 1; seed <= 30; ++seed) {
    g_random.Reseed(seed, 0);
    Place(2, 61, 60);
    member.action = 0;
    RunUnitAi(&g_teams[g_playerTeam], &member);
    EXPECT_LE(member.x, 61) << seed;
  }
}

TEST_F(UnitAiTest, TacticThreeRollsForHurtUnitsToo) {
  // A member near its leader, an enemy three cells away, open floor all round: steering draws
  // nothing. The decision's draws: a hurt unit's roll unless it is forced up (here at 70 or above,
  // so that it goes on), the tactic's own roll for every unit, hurt or not, and one ROLL unless
  // forced up.
  const u32 seed = SeedWhoseFirstValue([](int v) { return v % 100 >= 70; });
  struct Case {
    u8 hp;
    u8 state;
    u32 draws;
  };
  const Case cases[] = {{200, UNIT_FORCEUP_OPENING, 1}, {50, UNIT_FORCEUP_OPENING, 1}, {49, UNIT_FORCEUP_OPENING, 1},
                        {10, UNIT_FORCEUP_LOWHP, 1},    {200, UNIT_GOOD, 2},            {49, UNIT_GOOD, 3}};
  for (const Case& c : cases) {
    Fighter(40, 80, 60, 1);
    UnitRecord& u = Fighter(41, 80, 61, 1);
    u.personality = 3;
    u.hp = c.hp;
    u.state = c.state;
    Statue(2, 83, 61, g_playerTeam);
    g_random.Reseed(seed, 0);
    RunUnitAi(&g_teams[1], &u);
    EXPECT_EQ(g_random.draws(), c.draws) << int(c.hp) << " state " << int(c.state);
    EXPECT_GE(u.action, ACTION_STEP) << int(c.hp) << " state " << int(c.state);
  }
}

}  // namespace

namespace {

// A member with the orb-breaking weapon near the untaken orb of dungeon 0's floor 5: it goes for the
// orb on the floor, but the arena of rival 5 holds no orb and the record of that floor is not its.
class OrbSeekingTest : public UnitAiTest, public ::testing::WithParamInterface<int> {};

TEST_P(OrbSeekingTest, TheOrbIsSoughtOnlyOutsideRankingBattles) {
  const int ranking = GetParam();
  g_progress.rankingBattle = static_cast<u8>(ranking);
  g_dungeonState.dungeon = 0;
  g_dungeonState.floor = 5;
  g_dungeonState.keyX[3] = 60;
  g_dungeonState.keyY[3] = 67;
  g_treasureState[0][5] = TreasureState{kTreasureOrb, 0};
  UnitRecord& member = Fighter(2, 60, 65, g_playerTeam);  // the orb within half its sight
  member.formX = 0;
  member.formY = 1;
  member.personality = 1;
  member.weapon.effect = 11;
  g_units[kHeroUnit].action = 1;
  for (int tick = 0; tick < 80; ++tick) StepSimulation(0, 0);
  if (ranking) {
    EXPECT_LE(member.y, 63) << "back in formation beside the hero";
  } else {
    EXPECT_GE(member.y, 66) << "on its way to the orb";
  }
  g_progress.rankingBattle = 0;
  g_treasureState[0][5] = TreasureState{};
}

INSTANTIATE_TEST_SUITE_P(Battles, OrbSeekingTest, ::testing::Values(0, 1));

}  // namespace
