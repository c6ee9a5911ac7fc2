// Step codes, the formation, moving, swapping, side-stepping, steering and team ticks.
#include "game/dungeon/unit_movement.h"

#include "game/dungeon/floor_tables.h"
#include "game/dungeon/formation.h"
#include "game/dungeon/targeting.h"
#include "tests/dungeon/battle_fixture.h"

namespace {

using MovementTest = BattleTest;

TEST_F(MovementTest, StepCodes) {
  struct Case {
    int x1, y1, code;
  };
  const Case cases[] = {{10, 10, 0}, {10, 12, 13}, {10, 8, 9},  {12, 10, 11}, {8, 10, 15},
                        {8, 12, 14}, {8, 8, 8},    {12, 12, 12}, {12, 8, 10}};
  for (const Case& c : cases) EXPECT_EQ(GetStepToward(10, 10, c.x1, c.y1), c.code) << c.x1 << "," << c.y1;
}

TEST_F(MovementTest, FormationTurnsWithTheLeader) {
  struct Case {
    int facing, fx, fy, dx, dy;
  };
  const Case cases[] = {
      {1, 2, 1, 2, 1},    // facing 1 leaves the offsets as they are
      {3, 2, 1, -1, 2},   // a quarter turn
      {5, 2, 1, -2, -1},
      {7, 2, 1, 1, -2},
      {0, 0, 1, 1, 1},    // the hand-made diagonal of facing 0
      {0, -3, -3, -5, -2},
      {2, 0, 1, -1, 1},   // facing 2 turns facing 0's table
      {4, 0, 1, -1, -1},  // facing 4 mirrors it (row fy = -1 of facing 0)
      {4, -3, -3, 2, 5},
      {6, 0, 1, 1, -1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(g_formationRotX[c.facing][c.fy + 3][c.fx + 3], c.dx) << c.facing << ": " << c.fx << "," << c.fy;
    EXPECT_EQ(g_formationRotY[c.facing][c.fy + 3][c.fx + 3], c.dy) << c.facing << ": " << c.fx << "," << c.fy;
  }
  UnitRecord& hero = g_units[kHeroUnit];
  hero.action = 3;
  UnitRecord& u = Fighter(2, 50, 50, g_playerTeam);
  u.formX = 2;
  u.formY = 1;
  i32 x = 0;
  i32 y = 0;
  EXPECT_EQ(GetFormationSlotPos(g_playerTeam, 2, &x, &y), 0);
  EXPECT_EQ(x, 59);
  EXPECT_EQ(y, 62);
  u.formX = 9;  // a damaged save's offset stays on the leader instead of reading past the table
  EXPECT_EQ(GetFormationSlotPos(g_playerTeam, 2, &x, &y), 0);
  EXPECT_EQ(x, 60);
  EXPECT_EQ(y, 60);
  UnitRecord& loner = Fighter(3, 40, 41, -1);
  EXPECT_EQ(GetFormationSlotPos(-1, 3, &x, &y), 1);
  EXPECT_EQ(x, loner.x);
  EXPECT_EQ(y, loner.y);
}

TEST_F(MovementTest, StepOntoAFreeCell) {
  Cell(61, 59).height = 2;
  UnitRecord& hero = g_units[kHeroUnit];
  MoveOrAttack(&hero, 8 + 2, 0);
  EXPECT_EQ(hero.x, 61);
  EXPECT_EQ(hero.y, 59);
  EXPECT_EQ(hero.action, ACTION_STEP + 2);
  EXPECT_EQ(hero.frame, 0);
  EXPECT_EQ(hero.height, 2);
  EXPECT_EQ(hero.lift, 16);
  EXPECT_EQ(Cell(60, 60).occupant, 0);
  EXPECT_EQ(Cell(61, 59).occupant, kHeroUnit);
  MoveOrAttack(&hero, 8 + 6, 0);
  EXPECT_EQ(hero.lift, static_cast<u8>(-16));
  MoveOrAttack(&hero, 7, 1);  // below 8: nothing
  EXPECT_EQ(hero.x, 60);
}

TEST_F(MovementTest, SwapsWithAHeldAllyButSidestepsALeader) {
  UnitRecord& a = Fighter(2, 60, 62, g_playerTeam);
  UnitRecord& b = Fighter(3, 61, 62, g_playerTeam);
  b.stunTimer = 2;
  Cell(61, 62).height = 1;
  MoveOrAttack(&a, 8 + 3, 1);
  EXPECT_EQ(a.x, 61);
  EXPECT_EQ(b.x, 60);
  EXPECT_EQ(a.action, ACTION_STEP + 3);
  EXPECT_EQ(b.action, ACTION_STEP + 7);
  EXPECT_EQ(a.lift, 8);
  EXPECT_EQ(b.lift, static_cast<u8>(-8));
  EXPECT_EQ(Cell(61, 62).occupant, 2);
  EXPECT_EQ(Cell(60, 62).occupant, 3);

  // Into the hero (the team's leader): a side step instead.
  UnitRecord& c = Fighter(4, 60, 61, g_playerTeam);
  MoveOrAttack(&c, 8 + 1, 1);
  EXPECT_EQ(g_units[kHeroUnit].x, 60);
  EXPECT_EQ(c.x, 61);
  EXPECT_EQ(c.y, 60);

  // An ally stepping (not held, cannot act) is not swapped; without side steps nothing happens.
  UnitRecord& d = Fighter(5, 70, 70, g_playerTeam);
  UnitRecord& e = Fighter(6, 71, 70, g_playerTeam);
  e.action = ACTION_STEP + 1;
  MoveOrAttack(&d, 8 + 3, 0);
  EXPECT_EQ(d.x, 70);
  EXPECT_EQ(d.action, 0);
}

TEST_F(MovementTest, AttacksUnlessBlindOrShooting) {
  UnitRecord& hero = g_units[kHeroUnit];
  Fighter(40, 61, 60, 1);
  hero.state = UNIT_BLIND;
  MoveOrAttack(&hero, 8 + 3, 0);
  EXPECT_EQ(hero.action, 0);
  hero.state = UNIT_GOOD;
  hero.shotKind = 1;
  MoveOrAttack(&hero, 8 + 3, 0);
  EXPECT_EQ(hero.action, 0);
  hero.shotKind = 0;
  MoveOrAttack(&hero, 8 + 3, 0);
  EXPECT_EQ(hero.action, ACTION_ATTACK + 3);
  EXPECT_EQ(hero.x, 60);
}

TEST_F(MovementTest, SidestepsTryRightThenLeft) {
  UnitRecord& u = Fighter(2, 50, 50, g_playerTeam);
  Cell(51, 50).flags |= CELL_BLOCKED;  // direction 3 blocked
  MoveOrAttack(&u, 8 + 3, 1);
  EXPECT_EQ(u.action, ACTION_STEP + 4);
  EXPECT_EQ(u.y, 51);
  // A side step finds an enemy: it attacks it.
  UnitRecord& v = Fighter(3, 40, 40, g_playerTeam);
  Cell(41, 40).flags |= CELL_BLOCKED;
  Fighter(40, 41, 41, 1);
  MoveOrAttack(&v, 8 + 3, 1);
  EXPECT_EQ(v.action, ACTION_ATTACK + 4);
  // Treasure is never taken by a side step, and the other side is tried.
  UnitRecord& w = Fighter(4, 30, 30, g_playerTeam);
  Cell(31, 30).terrain = 0;
  Cell(31, 31).treasure = 1;
  MoveOrAttack(&w, 8 + 3, 1);
  EXPECT_EQ(w.action, ACTION_STEP + 2);
}

TEST_F(MovementTest, GreedyPathProbe) {
  EXPECT_EQ(ProbePath(50, 50, 52, 48, 8, 0), 1);  // within 2 cells already
  EXPECT_EQ(ProbePath(50, 50, 60, 50, 11, 0), 2);
  EXPECT_EQ(ProbePath(50, 50, 60, 50, 11, 10), 1);
  EXPECT_EQ(ProbePath(50, 50, 70, 50, 11, 5), 2);
  for (int y = 40; y <= 60; ++y) Cell(53, y).terrain = 0;  // a wall of void across the way
  EXPECT_EQ(ProbePath(50, 50, 60, 50, 11, 10), 0);
}

TEST_F(MovementTest, FindEnemyInLineTakesTheNearest) {
  UnitRecord& archer = Fighter(2, 50, 50, g_playerTeam);
  Fighter(3, 51, 50, g_playerTeam);  // an ally does not end a line
  Fighter(40, 54, 50, 1);
  Fighter(41, 50, 47, 1);
  int steps = 0;
  EXPECT_EQ(FindEnemyInLine(&archer, 8, &steps), ACTION_ATTACK + 1);
  EXPECT_EQ(steps, 2);
  Cell(50, 49).flags |= CELL_BLOCKED;
  EXPECT_EQ(FindEnemyInLine(&archer, 8, &steps), ACTION_ATTACK + 3);
  EXPECT_EQ(steps, 3);
  EXPECT_EQ(FindEnemyInLine(&archer, 3, &steps), 0);
  EXPECT_EQ(steps, 4);
}

TEST_F(MovementTest, NearestTeamsAndFlankPoints) {
  Fighter(40, 70, 60, 1);
  Fighter(41, 62, 62, 2);
  UnitRecord& dead = Fighter(42, 61, 61, 3);
  dead.hp = 0;
  EXPECT_EQ(FindNearestEnemyTeam(g_playerTeam), 2);
  EXPECT_EQ(FindNearestEnemyTeam(1), 0);
  EXPECT_EQ(FindNearestAllyTeam(1), 2);
  EXPECT_EQ(FindNearestAllyTeam(g_playerTeam), g_playerTeam);  // none: the team itself
  i32 x = 0;
  i32 y = 0;
  EXPECT_EQ(GetEnemyLeaderPos(1, &g_units[40], &x, &y), 0);
  EXPECT_EQ(x, 60);
  EXPECT_EQ(y, 60);
  // The hero faces direction 1: right is 3, behind 5, left 7.
  g_units[kHeroUnit].action = 1;
  UnitRecord& flanker = Fighter(43, 70, 58, 4);
  EXPECT_EQ(FindFlankPoint(4, &flanker, &x, &y), 0);
  EXPECT_EQ(x, 65);
  EXPECT_EQ(y, 60);
  Place(43, 61, 59);
  EXPECT_EQ(FindFlankPoint(4, &flanker, &x, &y), 0);
  EXPECT_EQ(x, 60);
  EXPECT_EQ(y, 60);
}

TEST_F(MovementTest, AUnitWaitsBehindAnAllyMostly) {
  int waited = 0;
  for (u32 seed = 1; seed <= 200; ++seed) {
    g_random.Reseed(seed, 0);
    UnitRecord& u = Fighter(2, 50, 50, g_playerTeam);
    Fighter(3, 51, 50, g_playerTeam);
    SteerTowards(&u, 55, 50);
    waited += u.x == 50 && u.action < ACTION_STEP;
  }
  EXPECT_GT(waited, 130);
  EXPECT_LT(waited, 190);
}

TEST_F(MovementTest, ShootersShootFirst) {
  UnitRecord& archer = Fighter(2, 50, 50, g_playerTeam);
  archer.attackType = ATTACK_BOW;
  Fighter(40, 50, 45, 1);
  g_teams[g_playerTeam].order = 1;  // chance 74
  int shot = 0;
  for (u32 seed = 1; seed <= 100; ++seed) {
    g_random.Reseed(seed, 0);
    Place(2, 50, 50);
    archer.action = 0;
    SteerTowards(&archer, 50, 40);
    shot += archer.action == ACTION_ATTACK + 1;
  }
  EXPECT_GT(shot, 60);
  EXPECT_LT(shot, 90);
}

TEST_F(MovementTest, AShooterRollsToBackAwayFromEveryEnemyInLine) {
  UnitRecord& archer = Fighter(2, 50, 50, g_playerTeam);
  archer.attackType = ATTACK_BOW;
  g_teams[g_playerTeam].order = 1;  // chance 74
  // The shooting roll under 74; then the roll to back away, at 30 or above: it shoots. The second
  // roll decides only for an adjacent enemy, but it is made for one farther off too.
  const u32 seed = SeedWhose(2, [](const std::vector<int>& v) { return v[0] % 100 < 74 && v[1] % 100 >= 30; });
  for (const int enemyY : {45, 49}) {
    Fighter(40, 50, enemyY, 1);
    g_random.Reseed(seed, 0);
    archer.action = 0;
    SteerTowards(&archer, 50, 40);
    EXPECT_EQ(archer.action, ACTION_ATTACK + 1) << enemyY;
    EXPECT_EQ(g_random.draws(), 2u) << enemyY;
  }
}

TEST_F(MovementTest, TeamTickMovesThePlayersLeaderByCommand) {
  UnitRecord& hero = g_units[kHeroUnit];
  TeamTick(g_playerTeam, 8 + 5);
  EXPECT_EQ(hero.y, 61);
  hero.action = 0;
  hero.stunTimer = 1;  // cannot act
  TeamTick(g_playerTeam, 8 + 5);
  EXPECT_EQ(hero.y, 61);
}

}  // namespace
