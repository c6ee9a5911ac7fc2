/*
 * Exercises the map query helpers used by movement, combat and input: distances and boxes, cell
 * occupancy through EnterCell and LeaveCell, ProbeCell's reading of what stands on a cell, enemy
 * and free-cell searches, action and hit checks, sight ranges, stat scaling, team facing, and
 * mouse and number-key directions. Each test starts from the dungeon fixture with floor laid
 * everywhere, then builds units with MakeUnit and MakeTeam and marks cells through Cell. A unit
 * shows on the map only once EnterCell writes it into its cell.
 */
#include "game/dungeon/map_probes.h"

#include "engine/input.h"
#include "game/dungeon/floor_tables.h"
#include "game/dungeon/formation.h"
#include "game/state/unit_stats.h"
#include "tests/dungeon/dungeon_fixture.h"

namespace {

class MapProbesTest : public DungeonTest {
 protected:
  void SetUp() override {
    DungeonTest::SetUp();
    FloorEverywhere();
  }
  // Matches the cell index the probes return, with kMapSize cells per row.
  static int Index(int x, int y) { return y * kMapSize + x; }
};

}  // namespace

TEST_F(MapProbesTest, DistancesAndBoxes) {
  // The larger axis gap: max(7, 3) = 7.
  EXPECT_EQ(GetChebyshevDistance(3, 4, 10, 1), 7);
  // The box is inclusive: a radius of 3 around x 10 takes x 13 but not x 14.
  EXPECT_EQ(IsPointInBox(13, 7, 10, 10, 3), 1);
  EXPECT_EQ(IsPointInBox(14, 7, 10, 10, 3), 0);
  // The map runs 0..127 on each axis.
  EXPECT_EQ(IsInMap(127, 0), 1);
  EXPECT_EQ(IsInMap(128, 0), 0);
  EXPECT_EQ(IsInMap(0, -1), 0);
  i32 x = 5;
  i32 y = 5;
  OffsetByDirection(&x, &y, 10);  // direction 2: up and right
  EXPECT_EQ(x, 6);
  EXPECT_EQ(y, 4);
  // A negative direction leaves the position unchanged.
  OffsetByDirection(&x, &y, -1);
  EXPECT_EQ(x, 6);
}

TEST_F(MapProbesTest, CellsFreeForAUnit) {
  MakeUnit(5, 10, 10);
  EnterCell(5);
  // A unit's own cell counts as free for that unit, but not for unit 0.
  EXPECT_EQ(IsCellFreeFor(5, 10, 10), 1);
  EXPECT_EQ(IsCellFreeFor(0, 10, 10), 0);
  Cell(11, 10).flags |= CELL_BLOCKED;
  Cell(12, 10).treasure = kTreasureChest;
  EXPECT_EQ(IsCellFreeFor(0, 11, 10), 0);
  EXPECT_EQ(IsCellFreeFor(0, 12, 10), 0);
  EXPECT_EQ(IsCellFreeFor(0, 0, 0), 0);    // no floor
  EXPECT_EQ(IsCellFreeFor(0, -1, 5), 0);   // off the map
  // LeaveCell returns the index of the cell it cleared.
  EXPECT_EQ(LeaveCell(5), Index(10, 10));
  EXPECT_EQ(Cell(10, 10).occupant, 0);
}

TEST_F(MapProbesTest, AUnitOffTheMapWritesNoCell) {
  MakeUnit(5, 200, 10);
  // An unchecked index y * 128 + x would put x 200, y 10 at 1480 = 11 * 128 + 72, which is this
  // cell.
  Cell(72, 11).occupant = 9;  // where 200 + 10 * 128 would wrap to
  EXPECT_EQ(EnterCell(5), -1);
  EXPECT_EQ(LeaveCell(5), -1);
  EXPECT_EQ(Cell(72, 11).occupant, 9);
}

TEST_F(MapProbesTest, ProbeCellByWhatStandsThere) {
  MakeUnit(2, 20, 20);
  MakeUnit(40, 30, 30);
  MakeTeam(0, 0, {2});
  MakeTeam(1, 2, {40});
  g_units[kHeroUnit].x = 25;
  g_units[kHeroUnit].y = 25;
  EnterCell(2);
  EnterCell(40);
  Cell(50, 50).treasure = kTreasureOrb;
  Cell(51, 50).flags |= CELL_BLOCKED;
  g_dungeonState.dungeon = 3;
  g_dungeonState.floor = 14;
  g_treasureState[3][14] = TreasureState{kTreasureOrb, 0};
  const UnitRecord* hero = &g_units[kHeroUnit];
  const UnitRecord* ally = &g_units[2];
  int cell = -1;
  // Unit 2 shares team 0 with the hero and unit 40 is in team 1, so one probes as an ally and the
  // other as an enemy.
  EXPECT_EQ(ProbeCell(hero, 20, 20, &cell), PROBE_ALLY);
  EXPECT_EQ(cell, Index(20, 20));
  EXPECT_EQ(ProbeCell(hero, 30, 30, &cell), PROBE_ENEMY);
  EXPECT_EQ(ProbeCell(hero, 31, 30, &cell), PROBE_FREE);
  EXPECT_EQ(ProbeCell(hero, 51, 50, &cell), PROBE_BLOCKED);
  EXPECT_EQ(ProbeCell(hero, 0, 5, &cell), PROBE_BLOCKED);
  cell = -7;
  EXPECT_EQ(ProbeCell(hero, 128, 5, &cell), PROBE_BLOCKED);
  // An off-map probe leaves the cell index unwritten.
  EXPECT_EQ(cell, -7);
  // The treasure: the hero may take it; others only an orb, with the orb-breaking effect.
  EXPECT_EQ(ProbeCell(hero, 50, 50, &cell), PROBE_TREASURE);
  EXPECT_EQ(ProbeCell(ally, 50, 50, &cell), PROBE_BLOCKED);
  g_units[2].weapon.effect = 11;
  EXPECT_EQ(ProbeCell(ally, 50, 50, &cell), PROBE_TREASURE);
  // A nonzero counter in the floor's treasure state shuts the ally out again, even with effect 11.
  g_treasureState[3][14].counter = 1;
  EXPECT_EQ(ProbeCell(ally, 50, 50, &cell), PROBE_BLOCKED);
  // 8 + 4 steps in direction 4 from (20, 20), reaching (21, 21).
  EXPECT_EQ(ProbeDirection(ally, 3, &cell), PROBE_BLOCKED);  // below 8: no step
  EXPECT_EQ(ProbeDirection(ally, 8 + 4, &cell), PROBE_FREE);
  EXPECT_EQ(cell, Index(21, 21));
}

TEST_F(MapProbesTest, FindEnemyDirectionTurnsClockwiseFromTheStart) {
  MakeUnit(2, 20, 20);
  MakeUnit(40, 21, 20);  // direction 3
  MakeUnit(41, 19, 21);  // direction 6
  MakeTeam(0, 0, {2});
  MakeTeam(1, 2, {40, 41});
  EnterCell(40);
  EnterCell(41);
  // The search turns clockwise from the start: from 0 it meets 3 first, and from 4 it passes 5 and
  // finds 6.
  EXPECT_EQ(FindEnemyDirection(&g_units[2], 0), 3);
  EXPECT_EQ(FindEnemyDirection(&g_units[2], 4), 6);
  EXPECT_EQ(FindEnemyDirection(&g_units[2], -1), 3);  // -1 & 7 starts at 7
  // Unit 41 has no enemy beside it on the map, so the search gives -1.
  EXPECT_EQ(FindEnemyDirection(&g_units[41], 0), -1);
}

TEST_F(MapProbesTest, ActingAndBeingHit) {
  UnitRecord& u = MakeUnit(5, 10, 10);
  EXPECT_EQ(CannotAct(5), 0);
  // Each setter alone stops the unit from acting; MakeUnit resets unit 5 before each one.
  for (auto set : {+[](UnitRecord& r) { r.hp = 0; }, +[](UnitRecord& r) { r.stunTimer = 1; },
                   +[](UnitRecord& r) { r.attackRecovery = 2; }, +[](UnitRecord& r) { r.action = 8; },
                   +[](UnitRecord& r) { r.action = 17; }, +[](UnitRecord& r) { r.state = UNIT_FREEZE; }}) {
    MakeUnit(5, 10, 10);
    set(u);
    EXPECT_EQ(CannotAct(5), 1);
  }
  MakeUnit(5, 10, 10);
  u.action = ACTION_STEP + 2;
  for (int frame = 0; frame < 8; ++frame) {
    u.frame = static_cast<u8>(frame);
    // During a step the unit cannot be hit before frame 3.
    EXPECT_EQ(CanBeHit(&u), frame >= 3 ? 1 : 0) << frame;
  }
  u.action = ACTION_ATTACK;
  u.frame = 0;
  EXPECT_EQ(CanBeHit(&u), 1);
  // A stun overrides the attack that made the unit hittable.
  u.stunTimer = 1;
  EXPECT_EQ(CanBeHit(&u), 0);
}

TEST_F(MapProbesTest, SightByPlaceClassSkillAndBattle) {
  UnitRecord& u = MakeUnit(5, 10, 10);
  EXPECT_EQ(GetSightRange(&u), 16);  // slot 0: a leader
  // Out of slot 0, sight follows unitClass as in the table below.
  u.slotBits = 2 << 1;
  const int byClass[5] = {16, 4, 4, 3, 6};
  for (int c = 0; c < 5; ++c) {
    u.unitClass = static_cast<u8>(c);
    EXPECT_EQ(GetSightRange(&u), byClass[c]);
  }
  u.skill2 = 3;
  EXPECT_EQ(GetSightRange(&u), 10);
  // A ranking battle doubles only a leader's sight: 32 is 16 doubled, and 40 is double the
  // leader's 20 with skill2 3.
  g_progress.rankingBattle = 1;
  EXPECT_EQ(GetSightRange(&u), 10);  // only a leader's sight doubles
  u.slotBits = 0;
  EXPECT_EQ(GetSightRange(&u), 40);
  u.skill2 = 0;
  EXPECT_EQ(GetSightRange(&u), 32);
  u.state = UNIT_BLIND;
  // Blindness gives 0 whatever else applies.
  EXPECT_EQ(GetSightRange(&u), 0);
}

TEST_F(MapProbesTest, NearestFreeCellSearchesGrowingSquaresRowByRow) {
  i32 x = 0;
  i32 y = 200;
  // The start is clamped into 1..126 first, so x 0 becomes 1 and y 200 becomes 126.
  EXPECT_EQ(FindNearestFreeCell(&x, &y), Index(1, 126));
  EXPECT_EQ(x, 1);
  EXPECT_EQ(y, 126);
  // The centre and its first ring taken but for its last cell; the second ring's first cell free.
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx) Cell(40 + dx, 40 + dy).flags |= CELL_BLOCKED;
  Cell(41, 41).flags = 0;
  x = 40;
  y = 40;
  // Rings are scanned row by row from their top-left, so the first ring's last cell (41, 41) still
  // comes before the second ring.
  EXPECT_EQ(FindNearestFreeCell(&x, &y), Index(41, 41));
  Cell(41, 41).flags |= CELL_BLOCKED;
  x = 40;
  y = 40;
  // With the first ring full, the second ring's top-left corner (38, 38) is found first.
  EXPECT_EQ(FindNearestFreeCell(&x, &y), Index(38, 38));
  // No free cell anywhere: the clamped start cell.
  ClearMap();
  x = -5;
  y = 60;
  // With no free cell anywhere, the clamped start (1, 60) is returned.
  EXPECT_EQ(FindNearestFreeCell(&x, &y), Index(1, 60));
}

TEST_F(MapProbesTest, RandomFreeCellKeepsAwayWhileItCan) {
  for (int i = 0; i < 50; ++i) {
    i32 x = 0;
    i32 y = 0;
    // Each pick lies outside the 20-cell box around (64, 64) and within 10..118 on both axes.
    const int cell = FindRandomFreeCell(&x, &y, 64, 64, 20);
    ASSERT_EQ(cell, Index(x, y));
    EXPECT_FALSE(IsPointInBox(x, y, 64, 64, 20));
    EXPECT_TRUE(x >= 10 && x <= 118 && y >= 10 && y <= 118);
  }
  // Only cells near the centre free: found in the second round.
  ClearMap();
  for (int y = 40; y <= 88; ++y)
    for (int x = 40; x <= 88; ++x) Cell(x, y).terrain = 1;
  i32 x = 0;
  i32 y = 0;
  // Free cells exist only in 40..88, and the search still finds one within 24 of the centre.
  EXPECT_GE(FindRandomFreeCell(&x, &y, 64, 64, 30), 0);
  EXPECT_TRUE(IsPointInBox(x, y, 64, 64, 24));
  ClearMap();
  g_random.Reseed(1, 0);
  EXPECT_EQ(FindRandomFreeCell(&x, &y, 64, 64, 20), -1);
  // A search with no free cell stops after 1200 draws and returns -1.
  EXPECT_EQ(g_random.draws(), 1200u);
}

TEST_F(MapProbesTest, NearestOtherSideSkipsEmptyCellsAndReachesRadiusLessOne) {
  MakeUnit(2, 50, 50);
  MakeUnit(3, 51, 50);   // an ally next to the searcher
  MakeUnit(40, 53, 52);  // an enemy 3 cells away
  MakeTeam(0, 0, {2, 3});
  MakeTeam(1, 2, {40});
  for (int i : {2, 3, 40}) EnterCell(i);
  int same = 7;
  i32 x = 50;
  i32 y = 50;
  // Radius 3 reaches only 2 cells, so the enemy 3 away is missed, the ally beside the searcher is
  // passed over, and x and y stay put.
  EXPECT_EQ(FindNearestOtherSide(&x, &y, 3, nullptr, &same), -1);  // reaches 2 cells
  EXPECT_EQ(same, 0);
  EXPECT_EQ(x, 50);
  // With radius 4 the enemy is in reach, and its position is written back.
  EXPECT_EQ(FindNearestOtherSide(&x, &y, 4, nullptr, &same), Index(53, 52));
  EXPECT_EQ(x, 53);
  EXPECT_EQ(y, 52);
  // A member more than 4 cells from its living leader does not look.
  MakeUnit(6, 60, 50);
  x = 50;
  y = 50;
  EXPECT_EQ(FindNearestOtherSide(&x, &y, 8, &g_units[6], &same), -1);
  g_units[6].hp = 0;
  EXPECT_EQ(FindNearestOtherSide(&x, &y, 8, &g_units[6], &same), Index(53, 52));
  x = 50;
  y = 50;
  // Radius 0 reaches no cell.
  EXPECT_EQ(FindNearestOtherSide(&x, &y, 0, nullptr, &same), -1);
}

TEST_F(MapProbesTest, PlaceUnitOnMapKeepsItsOwnCellElseTakesTheNearestFree) {
  MakeUnit(5, 30, 30);
  Cell(30, 30).flags |= CELL_BLOCKED;
  Cell(30, 30).occupant = 5;
  EXPECT_EQ(PlaceUnitOnMap(5, 5), Index(30, 30));  // already there, though blocked
  MakeUnit(6, 30, 30);
  // Unit 6's cell is blocked and held by unit 5, so it moves to the first free cell of the first
  // ring, (29, 29), and both its position and the cell's occupant are updated.
  EXPECT_EQ(PlaceUnitOnMap(6, 6), Index(29, 29));
  EXPECT_EQ(g_units[6].x, 29);
  EXPECT_EQ(Cell(29, 29).occupant, 6);
  MakeUnit(7, 100, 100);
  MakeUnit(8, 45, 45);
  Cell(100, 100).occupant = 99;
  EXPECT_EQ(PlaceUnitOnMap(7, 8), Index(45, 45));  // searched from the other unit
  // Unit 0, index 278 and a unit with an empty name each return 0 without being placed.
  EXPECT_EQ(PlaceUnitOnMap(0, 8), 0);
  EXPECT_EQ(PlaceUnitOnMap(278, 8), 0);
  g_units[9].name[0] = 0;
  EXPECT_EQ(PlaceUnitOnMap(9, 8), 0);
}

TEST_F(MapProbesTest, ShotMarkClearedOnlyWithAShot) {
  UnitRecord& u = MakeUnit(5, 30, 30);
  u.shotX = 33;
  u.shotY = 30;
  Cell(33, 30).overlay = 4;
  // Without a shot kind the mark stays; with shotKind 1 the overlay at the shot cell is cleared.
  ClearShotMark(&u);
  EXPECT_EQ(Cell(33, 30).overlay, 4);
  u.shotKind = 1;
  ClearShotMark(&u);
  EXPECT_EQ(Cell(33, 30).overlay, 0);
}

TEST_F(MapProbesTest, ForceUpScalingStacksAndTruncates) {
  UnitRecord& u = g_units[kHeroUnit];
  u.skill1 = 26;
  u.state = UNIT_FORCEUP_REVENGE;
  RecalcUnitStats(&u, 1);
  const u16 attack = u.totalAttack;
  const u16 speed = u.totalSpeed;
  const u16 hit = u.totalHit;
  RecomputeBattleStats(kHeroUnit);
  // Attack and speed are scaled by 20% and then by 60%, each step truncated, while hit is left
  // alone; for example 57 + 11 = 68, then 68 + 40 = 108.
  const int scaledAttack = attack + attack * 20 / 100;
  EXPECT_EQ(u.totalAttack, scaledAttack + scaledAttack * 60 / 100);
  const int scaledSpeed = speed + speed * 20 / 100;
  EXPECT_EQ(u.totalSpeed, scaledSpeed + scaledSpeed * 60 / 100);
  EXPECT_EQ(u.totalHit, hit);
  // Force is the stat sum, capped at 9999, and the team's force is the same value.
  EXPECT_EQ(u.force, std::min(9999, u.totalAttack + u.totalDefence + u.totalSpeed));
  EXPECT_EQ(g_teams[0].force, u.force);
  u.totalDefence = 60000;
  // Scaling saturates: 60000 plus 50% clamps to 65535, and -150% of 100 clamps to 0.
  ScaleCombatStats(&u, 50);
  EXPECT_EQ(u.totalDefence, 65535);
  u.totalAttack = 100;
  ScaleCombatStats(&u, -150);
  EXPECT_EQ(u.totalAttack, 0);
}

TEST_F(MapProbesTest, FaceTeamTowardTurnsStrayMembersToTheLeader) {
  MakeUnit(2, 40, 40);
  MakeUnit(3, 45, 40);  // off its formation point, east of the leader
  MakeUnit(4, 40, 40);
  MakeTeam(2, 0, {2, 3, 4});
  UnitRecord& onPoint = g_units[4];
  onPoint.formX = 1;
  onPoint.formY = 1;
  i32 px = 0;
  i32 py = 0;
  g_units[2].action = 5;
  // Unit 4 is placed exactly on the formation point computed for it.
  ASSERT_EQ(GetFormationSlotPos(2, 4, &px, &py), 0);
  onPoint.x = static_cast<i16>(px);
  onPoint.y = static_cast<i16>(py);
  onPoint.action = 2;
  // Unit 3, off its point east of the leader, turns to face west toward it (action 7); the leader
  // keeps its own action.
  FaceTeamToward(2, 13);
  EXPECT_EQ(g_units[2].action, 5);
  EXPECT_EQ(g_units[3].action, 7);  // faces west, toward its leader
  EXPECT_EQ(onPoint.action, 2);     // on its point: keeps its facing
  g_units[2].hp = 0;
  FaceTeamToward(2, 1);
  EXPECT_EQ(g_units[2].action, 5);  // a fallen leader turns nobody
}

TEST_F(MapProbesTest, MouseDirectionBySectorOrAngle) {
  g_units[kHeroUnit].height = 0;  // the hero's sprite at (320, 204)
  struct Case {
    int dx, dy, direction;
  };
  // Inside the cell box, which runs 40 pixels either side and 20 up and down, a sector table
  // decides; outside it the angle does, with screen up as 0 and numbers rising clockwise.
  const Case cases[] = {
      {10, -5, 1},    // inside the cell box, right and upper: the sector table
      {100, 0, 2},    // far right: by the angle
      {0, -100, 0},   {0, 100, 4},    {-100, 0, 6},  {100, -100, 1},
      {100, 100, 3},  {-100, 100, 5}, {-100, -100, 7},
      {-40, -20, 7},  // the top-left corner of the cell box
      {40, 20, 3},    // the bottom-right corner
      {-2, 1, 5},     // just below and left of the centre
  };
  for (const Case& c : cases) {
    g_mouseX = 320 + c.dx;
    g_mouseY = 204 + c.dy;
    EXPECT_EQ(GetMouseDirection(), c.direction) << c.dx << "," << c.dy;
  }
  g_mouseX = 320;
  g_mouseY = 400;  // below the map view
  EXPECT_EQ(GetMouseDirection(), -1);
  g_units[kHeroUnit].height = 3;
  // At height 3 the sprite is drawn 24 pixels above its height-0 row of 204.
  EXPECT_EQ(GetPlayerScreenPos().y, 180);
}

TEST_F(MapProbesTest, KeyDirectionFromTheNumberKeys) {
  // Sets bit d for each digit key d.
  auto bits = [](std::initializer_list<int> digits) {
    u16 b = 0;
    for (int d : digits) b |= static_cast<u16>(1 << d);
    return b;
  };
  struct Case {
    std::initializer_list<int> digits;
    int direction;
  };
  // Number-pad layout: 8, 6, 2 and 4 give 0, 2, 4 and 6, paired keys or 9, 7, 3 and 1 give
  // diagonals, 5 or no key gives -1, and 8 with 2 keeps up.
  const Case cases[] = {
      {{8}, 0}, {{8, 6}, 1}, {{8, 4}, 7}, {{2}, 4}, {{2, 6}, 3}, {{2, 4}, 5}, {{4}, 6}, {{6}, 2},
      {{9}, 1}, {{7}, 7},    {{3}, 3},    {{1}, 5}, {{5}, -1},   {{}, -1},    {{8, 2}, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(GetKeyDirection(0, bits(c.digits)), c.direction);
  g_mouseX = 420;
  g_mouseY = 204;
  g_units[kHeroUnit].height = 0;
  // The mouse 100 pixels right of the sprite gives 2, overriding the 8 key.
  EXPECT_EQ(GetKeyDirection(kInLeft, bits({8})), 2);  // the held button steers by the mouse
}

TEST_F(MapProbesTest, AngleBetweenOnTheAxes) {
  constexpr float kPi = 3.14159265f;
  // The angle is 0 toward +y, pi/2 toward -x, pi toward -y and 3pi/2 toward +x, and (-5, 5) falls
  // halfway, at pi/4.
  EXPECT_FLOAT_EQ(GetAngleBetween(0, 0, 0, -5), kPi);
  EXPECT_FLOAT_EQ(GetAngleBetween(0, 0, 0, 5), 0.0f);
  EXPECT_FLOAT_EQ(GetAngleBetween(0, 0, 5, 0), 3 * kPi / 2);
  EXPECT_FLOAT_EQ(GetAngleBetween(0, 0, -5, 0), kPi / 2);
  EXPECT_NEAR(GetAngleBetween(0, 0, -5, 5), kPi / 4, 1e-5);
}

TEST_F(MapProbesTest, TilesetByFloor) {
  // Floors 0..19 use tileset 3 or 5, floors 20..22 use 0, 1 and 2, and floor 23 uses 5.
  const int expected[24] = {3, 3, 3, 3, 5, 3, 3, 3, 3, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 0, 1, 2, 5};
  for (int f = 0; f < 24; ++f) EXPECT_EQ(PickFloorTileset(f), expected[f]) << f;
}
