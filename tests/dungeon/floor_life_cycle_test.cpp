/*
 * Tests the life of a floor: EnterFloor generating and filling a floor, and the helpers behind it,
 * namely trap counts, fog and the reveal diamond, edge and gate marks, the explored-map restore,
 * map abilities from weapons and crests, team placement, unit removal and the dungeon button. The
 * fixture puts units 2 to 4 in the player team next to the hero, with unit 4 fallen, escaped and
 * still with a shot in flight, so entering has to revive and place all four. Checks read g_map and
 * g_dungeonState after each call, and the helpers recount flags, occupants and opponents
 * independently of the code under test.
 */
#include "game/dungeon/floor_life_cycle.h"

#include <cstring>
#include <vector>

#include "engine/buttons.h"
#include "engine/ck12.h"
#include "engine/surface.h"
#include "game/dungeon/floor_generator.h"
#include "game/dungeon/floor_tables.h"
#include "game/dungeon/map_probes.h"
#include "game/dungeon/monster_spawn.h"
#include "game/dungeon/traps.h"
#include "tests/dungeon/dungeon_fixture.h"

namespace {

class FloorLifeCycleTest : public DungeonTest {
 protected:
  void SetUp() override {
    DungeonTest::SetUp();
    // Three mercenaries behind the hero, one of them fallen and with a shot still flying.
    for (int i = 2; i <= 4; ++i) {
      // formX of i - 3 gives -1, 0 and 1 for units 2 to 4, all in formY row 1.
      UnitRecord& u = MakeUnit(i, 0, 0);
      u.formX = static_cast<i8>(i - 3);
      u.formY = 1;
      AddToTeam(g_playerTeam, i);
    }
    // Entering must undo all three: the first test expects UNIT_GOOD, hp of at least 1 and
    // shotKind 0 for every member.
    g_units[4].hp = 0;
    g_units[4].state = UNIT_ESCAPED;
    g_units[4].shotKind = 1;
  }

  // Every unit on the map stands on its own cell, and no cell names anybody else.
  static void CheckOccupancy() {
    // Checked from the cells only: each named occupant must stand on that cell. A unit named by no
    // cell passes unnoticed here, so the tests check members' cells separately.
    for (int i = 0; i < kMapCells; ++i) {
      const int occupant = g_map[i].occupant;
      if (occupant == 0) continue;
      const UnitRecord& u = g_units[occupant];
      EXPECT_EQ(u.y * kMapSize + u.x, i) << "unit " << occupant;
    }
  }

  static int CountCells(u8 flagMask) {
    int n = 0;
    for (const MapCell& c : g_map) n += (c.flags & flagMask) != 0;
    return n;
  }

  // The opposing units, counted afresh: members not escaped of led teams of another side.
  static int OpposingUnits() {
    // Counts members who have not escaped, in teams that have a leader and are not on the player
    // team's side; the entering test compares this with enemiesLeft.
    int n = 0;
    for (int t = 0; t < kTeamCount; ++t) {
      const TeamRecord& team = g_teams[t];
      if (team.members[0] == 0 || team.side == g_teams[g_playerTeam].side) continue;
      for (u16 m : team.members) n += m != 0 && g_units[m].state != UNIT_ESCAPED;
    }
    return n;
  }
};

}  // namespace

TEST_F(FloorLifeCycleTest, EnteringACaveFloorPlacesTheCompany) {
  // Stale minimap mode, stage flags and tick count are set first, so the checks show EnterFloor
  // resets them to 2, none and 0.
  g_dungeonState.minimapMode = 0;
  g_dungeonState.viewFlags = VIEW_STAGE_CLEARED;
  g_dungeonState.floorTicks = 500;
  ASSERT_EQ(EnterFloor(3, 0), 0);
  const DungeonState& s = g_dungeonState;
  EXPECT_EQ(s.dungeon, 3);
  EXPECT_EQ(s.floor, 0);
  EXPECT_EQ(s.minimapMode, 2);
  EXPECT_EQ(s.floorTicks, 0u);
  EXPECT_EQ(s.viewFlags & (VIEW_STAGE_CLEARED | VIEW_STAGE_CLEARING), 0);
  EXPECT_EQ(s.viewFlags & VIEW_ENEMIES, VIEW_ENEMIES);  // the hero's weapon shows the enemies
  const UnitRecord& hero = g_units[kHeroUnit];
  EXPECT_EQ(hero.x, s.keyX[0]);
  EXPECT_EQ(hero.y, s.keyY[0]);
  for (int i = 1; i <= 4; ++i) {
    const UnitRecord& u = g_units[i];
    EXPECT_EQ(g_map[u.y * kMapSize + u.x].occupant, i);
    EXPECT_EQ(u.height, g_map[u.y * kMapSize + u.x].height);
    EXPECT_EQ(u.state, UNIT_GOOD);
    EXPECT_GE(u.hp, 1);
    EXPECT_EQ(u.shotKind, 0);
    // Every member takes the hero's action masked to its low three bits.
    EXPECT_EQ(u.action, hero.action & 7);
  }
  CheckOccupancy();
  EXPECT_EQ(s.enemiesLeft, OpposingUnits());
  // expeditions counts up from 0 to 1 on entering a cave floor.
  EXPECT_EQ(g_caveProgress.expeditions, 1);
  // Gates at the start and the exit, each its centre and the 8 cells around.
  EXPECT_EQ(CountCells(CELL_GATE), 2);
  // Two gates, each a centre with eight cells around it: 2 centre cells and 16 ring cells.
  EXPECT_EQ(CountCells(CELL_GATE_AREA), 16);
  EXPECT_NE(g_map[s.keyY[1] * kMapSize + s.keyX[1]].flags & CELL_GATE, 0);
}

TEST_F(FloorLifeCycleTest, TrapsLieOnlyOnFreeFloorAwayFromTheUnits) {
  // Cave floor 22 allows 210 traps; more than 150 must land, each on terrain, unblocked, with no
  // treasure and no occupant.
  ASSERT_EQ(EnterFloor(3, 22), 0);
  const int traps = CountCells(CELL_TRAP_MASK);
  EXPECT_GT(traps, 150);
  EXPECT_LE(traps, FloorTrapCount(3, 22));
  for (const MapCell& c : g_map) {
    if ((c.flags & CELL_TRAP_MASK) == 0) continue;
    EXPECT_NE(c.terrain, 0);
    EXPECT_EQ(c.flags & CELL_BLOCKED, 0);
    EXPECT_EQ(c.treasure, 0);
    EXPECT_EQ(c.occupant, 0);
    // The flag bits from 5 up must hold 6 or less on every trapped cell.
    EXPECT_LE(c.flags >> 5, 6);
  }
}

// The counts follow no single scale: dungeon 2 jumps from 13 on floor 7 to 210 on floor 8, and the
// cave falls from 210 on floor 22 to 21 on floor 23.
TEST_F(FloorLifeCycleTest, TrapCountsByDungeonAndFloor) {
  EXPECT_EQ(FloorTrapCount(0, 7), 3);
  EXPECT_EQ(FloorTrapCount(1, 7), 6);
  EXPECT_EQ(FloorTrapCount(2, 7), 13);
  EXPECT_EQ(FloorTrapCount(2, 8), 210);
  EXPECT_EQ(FloorTrapCount(2, 9), 225);
  EXPECT_EQ(FloorTrapCount(3, 12), 160);
  EXPECT_EQ(FloorTrapCount(3, 22), 210);
  EXPECT_EQ(FloorTrapCount(3, 23), 21);
}

TEST_F(FloorLifeCycleTest, FogCoversTheFloorButTheDiamondAroundTheHero) {
  ASSERT_EQ(EnterFloor(3, 5), 0);
  const UnitRecord& hero = g_units[kHeroUnit];
  int seen = 0;
  for (int i = 0; i < kMapCells; ++i) {
    // Every cell, floor or void, starts at darkness 15 after entering.
    EXPECT_EQ(g_map[i].darkness, 15);
    if ((g_map[i].flags & CELL_UNSEEN) == 0) {
      ++seen;
      EXPECT_LE(GetChebyshevDistance(i % kMapSize, i / kMapSize, hero.x, hero.y), 14);
    }
  }
  // The reveal is a diamond of 29 rows of 11 cells, 319 cells in all, every one within Chebyshev
  // distance 14 of the hero.
  EXPECT_EQ(seen, 29 * 11);
  EXPECT_EQ(g_map[hero.y * kMapSize + hero.x].flags & CELL_UNSEEN, 0);
}

TEST_F(FloorLifeCycleTest, RevealDiamondRows) {
  for (MapCell& c : g_map) c.flags = CELL_UNSEEN;
  // Around (60, 60), row r holds the cells with x + y = 106 + r and x - y running from -10 to 10
  // in steps of 2: 11 cells per row, 29 rows up to x + y = 134.
  RevealAroundPlayer(60, 60);
  // Row 0 runs from (48, 58) up and right to (58, 48); row 28 from (62, 72) to (72, 62).
  const int revealed[][2] = {{48, 58}, {58, 48}, {62, 72}, {72, 62}, {60, 60}};
  for (const auto& p : revealed) EXPECT_EQ(Cell(p[0], p[1]).flags & CELL_UNSEEN, 0) << p[0] << "," << p[1];
  // Each hidden point lies just past a row's end: (47, 59) and (59, 47) have x - y of -12 and 12,
  // (60, 74) has -14 and (73, 61) has 12.
  const int hidden[][2] = {{47, 59}, {59, 47}, {60, 74}, {73, 61}};
  for (const auto& p : hidden) EXPECT_NE(Cell(p[0], p[1]).flags & CELL_UNSEEN, 0) << p[0] << "," << p[1];
  // Only has to return; the rows running off the corner must be cut, and no expectation follows.
  RevealAroundPlayer(0, 127);  // cut at the map's edges
}

TEST_F(FloorLifeCycleTest, EdgeCellsAreMarked) {
  ASSERT_EQ(EnterFloor(3, 1), 0);
  // x and y run from 1 to 126, so the eight neighbour reads stay on the map.
  for (int y = 1; y <= 126; ++y) {
    for (int x = 1; x <= 126; ++x) {
      const MapCell& c = Cell(x, y);
      bool voidNear = false;
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) voidNear = voidNear || Cell(x + dx, y + dy).terrain == 0;
      // CELL_EDGE marks exactly the cells with an object and the floor cells that have a void cell
      // among their eight neighbours.
      const bool edge = c.object != 0 || (c.terrain != 0 && voidNear);
      EXPECT_EQ((c.flags & CELL_EDGE) != 0, edge) << x << "," << y;
    }
  }
}

TEST_F(FloorLifeCycleTest, AnUnfoughtBossFloorIsEmptyWithTwoGates) {
  // Effect 7 gives VIEW_TREASURE in the removal test below, so its absence here shows that the
  // boss floor withholds it.
  g_units[kHeroUnit].weapon.effect = 7;  // would show the treasure
  ASSERT_EQ(EnterFloor(0, 14), 0);
  EXPECT_EQ(CountCells(CELL_GATE), 2);
  EXPECT_EQ(g_dungeonState.viewFlags & VIEW_TREASURE, 0);
  EXPECT_EQ(g_areaProgress[0].visits[14], 1);
  // The map is the boss layout of the floor's own seed.
  const DungeonState entered = g_dungeonState;
  ClearMap();
  // Regenerating from the floor row's own seed with LAYOUT_BOSS must give the same key point x
  // values that entering produced.
  ASSERT_EQ(GenerateFloor(g_floorInfo[0][14].seed, 0, 14, LAYOUT_BOSS), 0);
  EXPECT_EQ(std::vector<i16>(entered.keyX, entered.keyX + 4),
            std::vector<i16>(g_dungeonState.keyX, g_dungeonState.keyX + 4));
}

TEST_F(FloorLifeCycleTest, TheBossFightRebuildsTheFloorPlainWithoutCountingAVisit) {
  // areaState 1 marks a begun boss fight: the floor becomes LAYOUT_ROOMS from the same seed, gets
  // a single gate and counts no visit.
  g_progress.areaState[0] = 1;
  ASSERT_EQ(EnterFloor(0, 14), 0);
  EXPECT_EQ(CountCells(CELL_GATE), 1);
  EXPECT_EQ(g_areaProgress[0].visits[14], 0);
  const DungeonState entered = g_dungeonState;
  ClearMap();
  ASSERT_EQ(GenerateFloor(g_floorInfo[0][14].seed, 0, 14, LAYOUT_ROOMS), 0);
  EXPECT_EQ(std::vector<i16>(entered.keyX, entered.keyX + 4),
            std::vector<i16>(g_dungeonState.keyX, g_dungeonState.keyX + 4));
  EXPECT_EQ(std::vector<i16>(entered.keyY, entered.keyY + 4),
            std::vector<i16>(g_dungeonState.keyY, g_dungeonState.keyY + 4));
}

TEST_F(FloorLifeCycleTest, ExploredMapOfARevisitedFloor) {
  // First visit: the stored map starts all unseen, the cells keep their fog.
  ASSERT_EQ(EnterFloor(1, 3), 0);
  // On a first visit the stored map of area 1 is all unseen, and it holds 1 for an unseen cell, as
  // the scene test's leave also writes.
  EXPECT_EQ(g_exploredMaps[1][5000], 1);
  // Revisiting: the stored map's bits come back.
  std::fill(std::begin(g_exploredMaps[1]), std::end(g_exploredMaps[1]), u8{0});
  g_exploredMaps[1][777] = 1;
  // Restoring copies the stored bits back, so only cell 777 stays unseen.
  RestoreExploredMap(1, 3);
  int unseen = 0;
  for (const MapCell& c : g_map) unseen += c.flags & CELL_UNSEEN;
  EXPECT_EQ(unseen, 1);
  EXPECT_EQ(g_map[777].flags & CELL_UNSEEN, CELL_UNSEEN);
  // A floor above the deepest reached shows whole; the cave keeps no explored map.
  for (MapCell& c : g_map) c.flags |= CELL_UNSEEN;
  // deepestOpened 4 is past floor 3, so the floor shows whole; the cave call after it leaves all
  // kMapCells unseen.
  g_areaProgress[1].deepestOpened = 4;
  RestoreExploredMap(1, 3);
  EXPECT_EQ(CountCells(CELL_UNSEEN), 0);
  for (MapCell& c : g_map) c.flags |= CELL_UNSEEN;
  RestoreExploredMap(3, 3);
  EXPECT_EQ(CountCells(CELL_UNSEEN), kMapCells);
}

TEST_F(FloorLifeCycleTest, MapAbilitiesFromWeaponsAndCrests) {
  FloorEverywhere();
  g_dungeonState.keyX[0] = 20;
  g_dungeonState.keyY[0] = 20;
  g_dungeonState.keyX[1] = 60;
  g_dungeonState.keyY[1] = 60;
  g_units[kHeroUnit].weapon.effect = 8;
  // Hero weapon effect 8 gives VIEW_MCIRCLE alone in this call.
  UpdateMapAbilities(0, 2);
  EXPECT_EQ(g_dungeonState.viewFlags, VIEW_MCIRCLE);
  // The gates start seen with the M-circle, everything else unseen.
  EXPECT_EQ(CountCells(CELL_UNSEEN), kMapCells - 18);
  EXPECT_EQ(Cell(61, 61).flags & CELL_UNSEEN, 0);
  g_units[2].crest = 8;
  g_units[3].weapon.effect = 10;
  UpdateMapAbilities(1, 0);
  EXPECT_EQ(g_dungeonState.viewFlags, VIEW_MCIRCLE | VIEW_ENEMIES | VIEW_TREASURE | VIEW_ENEMY_FORCE);
  g_units[2].state = UNIT_ESCAPED;
  // Unit 2's escape takes away VIEW_ENEMIES and VIEW_TREASURE, so only members still in play
  // count.
  UpdateMapAbilities(1, 0);
  EXPECT_EQ(g_dungeonState.viewFlags, VIEW_MCIRCLE | VIEW_ENEMY_FORCE);
  g_progress.rankingBattle = 1;
  g_units[2].state = UNIT_GOOD;
  g_dungeonState.viewFlags |= VIEW_STAGE_CLEARING;
  // In a ranking battle VIEW_MCIRCLE and VIEW_TREASURE drop out, while VIEW_STAGE_CLEARING, which
  // is no ability, survives the update.
  UpdateMapAbilities(1, 0);
  EXPECT_EQ(g_dungeonState.viewFlags, VIEW_ENEMIES | VIEW_ENEMY_FORCE | VIEW_STAGE_CLEARING);
}

TEST_F(FloorLifeCycleTest, GateCellsMarkTheCentreAndItsRing) {
  ClearMap();
  Cell(10, 10).flags = CELL_GATE_AREA;
  Cell(11, 10).flags = CELL_GATE;
  // Marking replaces the flags: the centre's old GATE_AREA becomes GATE, (11, 10)'s old GATE
  // becomes GATE_AREA, and (12, 10), two cells off, is left at 0.
  MarkGateCells(10, 10);
  EXPECT_EQ(Cell(10, 10).flags, CELL_GATE);
  EXPECT_EQ(Cell(11, 10).flags, CELL_GATE_AREA);
  EXPECT_EQ(Cell(9, 11).flags, CELL_GATE_AREA);
  EXPECT_EQ(Cell(12, 10).flags, 0);
  // At (0, 0) only the ring cells on the map are marked, e.g. (1, 1).
  MarkGateCells(0, 0);  // a ring cut by the map's edge
  EXPECT_EQ(Cell(1, 1).flags, CELL_GATE_AREA);
}

TEST_F(FloorLifeCycleTest, TeamsGoToTheirKeyPointsAndTheRestAwayFromTheHero) {
  ASSERT_EQ(EnterFloor(3, 2), 0);
  // The floor's own monsters make way for the teams below.
  for (MapCell& c : g_map)
    if (c.occupant >= kFirstSpawnedUnit) c.occupant = 0;
  ClearMonsters();
  // Five enemy teams of two.
  for (int t = 1; t <= 5; ++t) {
    MakeUnit(36 + 2 * t, 0, 0);
    MakeUnit(37 + 2 * t, 0, 0);
    // Units 38 to 47 in pairs, leader first, all on side 2.
    MakeTeam(t, 2, {36 + 2 * t, 37 + 2 * t});
  }
  // Teams 1, 2 and 3 go to key points 2, 3 and 1; teams 4 and 5 land more than 6 from the hero,
  // with followers no more than 2 off in formation.
  PlaceTeams(5);
  const DungeonState& s = g_dungeonState;
  const UnitRecord& hero = g_units[kHeroUnit];
  EXPECT_EQ(g_units[g_teams[1].members[0]].x, s.keyX[2]);
  EXPECT_EQ(g_units[g_teams[2].members[0]].y, s.keyY[3]);
  EXPECT_EQ(g_units[g_teams[3].members[0]].x, s.keyX[1]);
  for (int t = 4; t <= 5; ++t) {
    const UnitRecord& leader = g_units[g_teams[t].members[0]];
    EXPECT_GT(GetUnitDistance(&leader, &hero), 6);
    const UnitRecord& follower = g_units[g_teams[t].members[1]];
    EXPECT_LE(std::abs(follower.formX), 2);
    EXPECT_LE(std::abs(follower.formY), 2);
  }
  // PlaceAllUnits then puts every member on its own cell.
  PlaceAllUnits();
  CheckOccupancy();
  for (int t = 1; t <= 5; ++t)
    for (int m = 0; m < 2; ++m) {
      const UnitRecord& u = g_units[g_teams[t].members[m]];
      EXPECT_EQ(g_map[u.y * kMapSize + u.x].occupant, g_teams[t].members[m]);
    }
}

TEST_F(FloorLifeCycleTest, TeamsWithoutALeaderDrawTheirFacingButAreNotPlaced) {
  // Teams 1 to 3 draw a facing whether they have a leader or not; a further team without one is
  // skipped before its cell is looked for.
  struct Case {
    int count;
    u32 draws;
  };
  // With 5 teams there are still only 3 draws: teams 4 and 5 have no leader and draw nothing.
  const Case cases[] = {{1, 1}, {2, 2}, {3, 3}, {5, 3}};
  for (const Case& c : cases) {
    ClearMap();
    // A copy of unit 0, the index an empty members[0] names, shows that leaderless teams never
    // write into it.
    const UnitRecord none = g_units[0];
    const u32 before = g_random.draws();
    PlaceTeams(c.count);
    EXPECT_EQ(g_random.draws() - before, c.draws) << c.count;
    EXPECT_EQ(std::memcmp(&g_units[0], &none, sizeof none), 0) << c.count;
  }
}

TEST_F(FloorLifeCycleTest, RemovingAUnitTakesItOffTheFloor) {
  ASSERT_EQ(EnterFloor(3, 0), 0);
  UnitRecord& u = g_units[2];
  const int cell = u.y * kMapSize + u.x;
  u.shotKind = 1;
  u.shotX = 5;
  u.shotY = 6;
  Cell(5, 6).overlay = 3;
  u.weapon.effect = 7;
  // Unit 2's weapon effect 7 now grants VIEW_TREASURE, so removing it must recompute the flags
  // without it.
  UpdateMapAbilities(1, 1);
  ASSERT_NE(g_dungeonState.viewFlags & VIEW_TREASURE, 0);
  RemoveUnitFromFloor(2);
  EXPECT_EQ(g_map[cell].occupant, 0);
  EXPECT_EQ(u.hp, 0);
  EXPECT_EQ(u.state, UNIT_ESCAPED);
  EXPECT_EQ(u.shotKind, 0);
  // The overlay at its shot's cell (5, 6) is cleared along with the shot.
  EXPECT_EQ(Cell(5, 6).overlay, 0);
  EXPECT_EQ(g_dungeonState.viewFlags & VIEW_TREASURE, 0);  // its weapon no longer helps
  // Team 0's force is rebuilt from the members still counted, without unit 2's share.
  EXPECT_EQ(g_teams[0].force, 0u + g_units[1].force + g_units[3].force + g_units[4].force);
}

TEST_F(FloorLifeCycleTest, TheDungeonButtonIsTheScreensOnlyButton) {
  g_buttons.Add(5, 0, 0, &g_sceneImage, 5, kButtonNormal, 0);
  // Showing the button drops every other button (the 5 added above) and leaves one: id and frame
  // 27 at (536, 356) for argument 0, or 28, replacing 27, for argument 1.
  ASSERT_EQ(ShowDungeonButton(0), 0);
  ButtonNode* b = g_buttons.head;
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->next, nullptr);
  EXPECT_EQ(b->id, 27);
  EXPECT_EQ(b->frame, 27);
  EXPECT_EQ(b->x, 536);
  EXPECT_EQ(b->y, 356);
  EXPECT_EQ(b->image, &g_sceneImage);
  EXPECT_EQ(b->state, kButtonNormal);
  ASSERT_EQ(ShowDungeonButton(1), 0);
  ASSERT_NE(g_buttons.Find(28), nullptr);
  EXPECT_EQ(g_buttons.Find(27), nullptr);
  // Hiding disables button 28 but keeps it in the list.
  HideDungeonButton();
  EXPECT_EQ(g_buttons.Find(28)->state, kButtonDisabled);
  // The fixture has no TearDown, so the buttons are cleared here to keep them out of later tests.
  g_buttons.Clear();
}

// In this build descending returns -1.
TEST_F(FloorLifeCycleTest, TheToolsEditionHasNoDescent) { EXPECT_EQ(DescendToNextFloor(), -1); }

TEST_F(FloorLifeCycleTest, WhiteScreenFillsTheScreen) {
  std::vector<u8> pixels(640 * 480, 0);
  const SurfaceDesc saved = g_screen;
  g_screen = SurfaceDesc{pixels.data(), 0, 0, 640, 480, 640};
  EXPECT_EQ(DrawWhiteScreen(0), 0);
  // The screen is restored before the count, so the local buffer no longer backs g_screen when the
  // test ends; every pixel must be 31.
  g_screen = saved;
  EXPECT_EQ(std::count(pixels.begin(), pixels.end(), 31), 640 * 480);
}
