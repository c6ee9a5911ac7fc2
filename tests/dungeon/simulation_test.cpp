// The per-tick update, the simulation step, the gate and the boss fight.
#include "game/dungeon/simulation.h"

#include "engine/buttons.h"
#include "engine/ck12.h"
#include "engine/input.h"
#include "engine/message_window.h"
#include "engine/task_list.h"
#include "engine/window_main.h"
#include "game/base/base_scene.h"
#include "game/dungeon/combat.h"
#include "game/dungeon/floor_life_cycle.h"
#include "game/dungeon/floor_tables.h"
#include "game/dungeon/formation.h"
#include "game/dungeon/monster_spawn.h"
#include "platform/keys.h"
#include "tests/dungeon/battle_fixture.h"
#include "tests/engine/k12_builder.h"
#include "tools/ktool/sim_company.h"

namespace {

// Fixture on top of BattleTest that also empties the global task list and clears wheel and mouse
// input, so every test starts with no queued task requests and no input left over from an earlier
// test.
class SimulationTest : public BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    // Requests are applied before RemoveAll so that tasks queued during BattleTest::SetUp are
    // dropped too; the tests below expect pendingRequests() to start at 0.
    g_tasks.ApplyRequests();
    g_tasks.RemoveAll();
    g_mainWindow.wheelCount = 0;
    // TheHerosCommands relies on this: with the mouse outside, the hero's search for an adjacent
    // enemy starts from direction 0.
    g_mouseX = 700;  // outside the map view
    g_mouseY = 0;
  }
  // Clears the same global task state, so a task a test queued (the stage-clear task, for one)
  // does not reach the next test.
  void TearDown() override {
    g_tasks.ApplyRequests();
    g_tasks.RemoveAll();
  }
};

// Traced: 100 ticks of poison take 50 points, so hp goes from 120 to 70, one point every other
// tick, and the timer running out returns the unit to UNIT_GOOD. From 10 hp the loss stops at 1.
TEST_F(SimulationTest, PoisonTakesHalfItsTicksAndNeverTheLastPoint) {
  UnitRecord& u = Fighter(2, 61, 60, g_playerTeam);
  u.state = UNIT_POISON;
  u.statusTimer = 100;
  u.hp = 120;
  for (int tick = 0; tick < 100; ++tick) UpdateUnits();
  EXPECT_EQ(u.hp, 70);
  EXPECT_EQ(u.state, UNIT_GOOD);
  u.state = UNIT_POISON;
  u.statusTimer = 100;
  u.hp = 10;
  for (int tick = 0; tick < 100; ++tick) UpdateUnits();
  EXPECT_EQ(u.hp, 1);
}

// An attack holds for frames 0 to 7. On the eighth tick the ACTION_ATTACK part is dropped and only
// the direction 3 remains, and a shooter is given an attackRecovery of 8. With skill2 at 14 the
// same ending sets 4 instead.
TEST_F(SimulationTest, ActionsEndAfterEightTicks) {
  UnitRecord& u = Fighter(2, 61, 60, g_playerTeam);
  u.unitClass = CLASS_SHOOTER;
  u.action = ACTION_ATTACK + 3;
  u.frame = 0;
  for (int tick = 0; tick < 7; ++tick) UpdateUnits();
  EXPECT_EQ(u.action, ACTION_ATTACK + 3);
  UpdateUnits();
  EXPECT_EQ(u.action, 3);
  EXPECT_LE(u.frame, 3);
  EXPECT_EQ(u.attackRecovery, 8);
  u.skill2 = 14;
  u.action = ACTION_ATTACK + 3;
  u.frame = 7;
  UpdateUnits();
  EXPECT_EQ(u.attackRecovery, 4);

  // With Motion of future the frames run 2, 4, 6, 7 and the attack ends on the fifth tick.
  UnitRecord& fast = Fighter(3, 70, 70, g_playerTeam);
  fast.weapon.effect = 18;
  fast.action = ACTION_ATTACK + 1;
  // From frame 0 with weapon effect 18 the frame climbs 2, 4, 6 and stops at 7, and one more tick
  // ends the attack, leaving direction 1.
  const int frames[] = {2, 4, 6, 7};
  for (const int f : frames) {
    UpdateUnits();
    EXPECT_EQ(fast.frame, f);
  }
  UpdateUnits();
  EXPECT_EQ(fast.action, 1);

  // Skill 1 regains a point after a step or a standing cycle.
  UnitRecord& healer = Fighter(4, 80, 80, g_playerTeam);
  healer.skill1 = 1;
  healer.hp = 100;
  // Eight idle ticks make one standing cycle, so hp moves from 100 to 101 and no further.
  for (int tick = 0; tick < 8; ++tick) UpdateUnits();
  EXPECT_EQ(healer.hp, 101);
}

// Both units finish a step on a cell whose flags hold 5 << 5. The player's unit triggers it:
// trapLabel 1, lost hp, and the cell's flags cleared. The monster at 81,60 keeps 200 hp and its
// cell keeps the value.
TEST_F(SimulationTest, StepsEndOnTrapsForAllButMonsters) {
  UnitRecord& u = Fighter(2, 61, 60, g_playerTeam);
  UnitRecord& m = Fighter(40, 80, 60, 1);
  m.unitClass = CLASS_MONSTER;
  Cell(62, 60).flags = 5 << 5;
  Cell(81, 60).flags = 5 << 5;
  u.action = 0;
  m.action = 0;
  // Each unit is placed on its marked cell and only then given an eight-frame step, so the step
  // ends on that cell within the loop.
  Place(2, 62, 60);
  u.action = ACTION_STEP + 3;
  u.frame = 0;
  Place(40, 81, 60);
  m.action = ACTION_STEP + 3;
  m.frame = 0;
  for (int tick = 0; tick < 8; ++tick) UpdateUnits();
  EXPECT_EQ(u.trapLabel, 1);
  EXPECT_LT(u.hp, 200);
  EXPECT_EQ(Cell(62, 60).flags, 0);
  EXPECT_EQ(m.hp, 200);
  EXPECT_EQ(Cell(81, 60).flags, 5 << 5);
}

// Floor 19 with areaState 0, six opposing units counted. The boss at 1 hp is downed by a
// 300-attack hit. Within four ticks the boss is UNIT_ESCAPED, the other five are down at hp 0,
// enemiesLeft goes from 6 to 5, and nothing is queued yet. After four more ticks enemiesLeft is 0,
// VIEW_STAGE_CLEARING is set and exactly one stage-clear request is pending.
TEST_F(SimulationTest, KillingTheBossLeaderOnTheLastFloorDownsEveryMonsterAndClearsOnce) {
  g_dungeonState.floor = 19;
  g_progress.areaState[kCaveDungeon] = 0;
  UnitRecord& boss = Fighter(40, 61, 60, 1);
  boss.unitClass = CLASS_MONSTER;
  for (int k = 1; k <= 5; ++k) {
    // Monsters 41 to 43 are in team 1 and 44 and 45 in team 2, so the downing reaches both
    // opposing teams and not only the boss's own.
    UnitRecord& m = Fighter(40 + k, 80 + k, 80, k <= 3 ? 1 : 2);
    m.unitClass = CLASS_MONSTER;
  }
  g_dungeonState.enemiesLeft = static_cast<u16>(CountOpposingUnits(g_playerTeam));
  ASSERT_EQ(g_dungeonState.enemiesLeft, 6);
  boss.hp = 1;
  UnitRecord& hero = g_units[kHeroUnit];
  hero.totalAttack = 300;
  // The hit leaves only UNIT_DOWN; the later UpdateUnits calls take the boss off the floor and
  // down the rest.
  ASSERT_EQ(ResolveAttack(&hero, &boss, 100), 0);
  ASSERT_EQ(boss.state, UNIT_DOWN);
  for (int tick = 0; tick < 4; ++tick) ASSERT_EQ(UpdateUnits(), 0);
  EXPECT_EQ(boss.state, UNIT_ESCAPED);
  for (int k = 1; k <= 5; ++k) {
    EXPECT_EQ(g_units[40 + k].state, UNIT_DOWN);
    EXPECT_EQ(g_units[40 + k].hp, 0);
  }
  EXPECT_EQ(g_dungeonState.enemiesLeft, 5);
  EXPECT_EQ(g_tasks.pendingRequests(), 0u);
  for (int tick = 0; tick < 4; ++tick) ASSERT_EQ(UpdateUnits(), 0);
  EXPECT_EQ(g_dungeonState.enemiesLeft, 0);
  EXPECT_NE(g_dungeonState.viewFlags & VIEW_STAGE_CLEARING, 0);
  EXPECT_EQ(g_tasks.pendingRequests(), 1u);  // queued once though five fell in the same tick
  EXPECT_TRUE(g_tasks.IsAddQueued(kTaskStageClear));
  // Fallen monsters are taken off the map as well: their cells no longer name an occupant.
  for (int k = 1; k <= 5; ++k) EXPECT_EQ(Cell(80 + k, 80).occupant, 0);
  g_tasks.ApplyRequests();
  EXPECT_NE(g_tasks.FindById(kTaskStageClear), nullptr);
}

// With areaState 2 the same fall touches only the boss: the other monster stays UNIT_GOOD,
// enemiesLeft goes from 2 to 1 and no task is queued.
TEST_F(SimulationTest, AfterTheCaveIsClearedTheLastBossOnlySounds) {
  g_dungeonState.floor = 19;
  g_progress.areaState[kCaveDungeon] = 2;
  UnitRecord& boss = Fighter(40, 61, 60, 1);
  boss.unitClass = CLASS_MONSTER;
  UnitRecord& other = Fighter(41, 80, 80, 1);
  other.unitClass = CLASS_MONSTER;
  g_dungeonState.enemiesLeft = 2;
  boss.hp = 0;
  boss.state = UNIT_DOWN;
  // A timer of 1 lets this single UpdateUnits call finish the boss.
  boss.statusTimer = 1;
  UpdateUnits();
  EXPECT_EQ(other.state, UNIT_GOOD);
  EXPECT_EQ(g_dungeonState.enemiesLeft, 1);
  EXPECT_EQ(g_tasks.pendingRequests(), 0u);
}

// The foe, at frame 3 of an attack in direction 7, hits the hero, who has 1 hp and no skills.
// StepSimulation returns 1 with outcome 2 handed over, and unit 41, which comes after the blow,
// keeps frame 2.
TEST_F(SimulationTest, TheHerosFallEndsTheTick) {
  UnitRecord& hero = g_units[kHeroUnit];
  hero.hp = 1;
  hero.skill1 = 0;
  hero.skill2 = 0;
  UnitRecord& foe = Fighter(40, 61, 60, 1, 300, 20, 10, 100);
  foe.action = ACTION_ATTACK + 7;
  foe.frame = 3;
  UnitRecord& later = Fighter(41, 90, 90, 1);
  later.action = ACTION_STEP + 1;
  later.frame = 2;
  EXPECT_EQ(StepSimulation(0, 0), 1);
  EXPECT_EQ(hero.hp, 0);
  EXPECT_EQ(hero.state, UNIT_ESCAPED) << "the returned-player sequence takes the fallen hero off the floor";
  EXPECT_EQ(g_sceneHandover.outcome, 2);
  EXPECT_EQ(later.frame, 2);  // units after the blow are not updated this tick
}

// Space cycles the order 0, 1, 2, 0. A wheel count of 1 moves it back (0 to 2, 2 to 1) and -1
// moves it forward (1 to 2). Any input that was handled clears wheelCount and controlKeys. With
// VIEW_STAGE_CLEARED set, space changes nothing.
TEST_F(SimulationTest, SpaceAndTheWheelChangeTheOrder) {
  TeamRecord& team = g_teams[g_playerTeam];
  struct Case {
    u16 input;
    int wheel;
    u8 before;
    u8 after;
  };
  const Case cases[] = {{kInSpace, 0, 0, 1}, {kInSpace, 0, 1, 2}, {kInSpace, 0, 2, 0}, {0, 1, 0, 2},
                        {0, 1, 2, 1},        {0, -1, 1, 2},       {0, 0, 1, 1}};
  for (const Case& c : cases) {
    team.order = c.before;
    g_mainWindow.wheelCount = c.wheel;
    // Set in every case so the table can check that handled input clears it.
    g_mainWindow.controlKeys = kInSpace;
    StepSimulation(c.input, 0);
    EXPECT_EQ(team.order, c.after) << c.input << " " << c.wheel;
    if (c.input != 0 || c.wheel != 0) {
      EXPECT_EQ(g_mainWindow.wheelCount, 0);
      EXPECT_EQ(g_mainWindow.controlKeys, 0);
    }
  }
  g_dungeonState.viewFlags = VIEW_STAGE_CLEARED;
  team.order = 0;
  StepSimulation(kInSpace, 0);
  EXPECT_EQ(team.order, 0);
}

TEST_F(SimulationTest, TheHerosCommands) {
  UnitRecord& hero = g_units[kHeroUnit];
  // Keys step: 2 (down on the screen) is map direction 4.
  StepSimulation(0, 1 << 2);
  // The step starts at once: the action is a step in direction 4, and on this first tick the hero
  // already stands at 61,61, coming from 60,60.
  EXPECT_EQ(hero.action, ACTION_STEP + 4);
  EXPECT_EQ(hero.x, 61);
  EXPECT_EQ(hero.y, 61);
  // Eight plain ticks let the step finish before the attack case.
  for (int tick = 0; tick < 8; ++tick) StepSimulation(0, 0);
  // No key: the hero strikes an adjacent enemy, searching from direction 0 with the mouse outside.
  Fighter(40, 62, 61, 1);
  Fighter(41, 60, 62, 1);
  // Enemies stand at 62,61 and 60,62. The hero picks direction 3.
  StepSimulation(0, 0);
  EXPECT_EQ(hero.action, ACTION_ATTACK + 3);
  // The right button turns the team toward the mouse without moving.
  SetUp();
  UnitRecord& mate = Fighter(2, 65, 65, g_playerTeam);
  g_mouseX = 420;  // far right of the hero's sprite
  g_mouseY = 204;
  StepSimulation(kInRight, 0);
  EXPECT_EQ(hero.action, 2);
  EXPECT_EQ(hero.x, 60);
  // Only the low three bits, the direction, are compared: the mate's facing must match
  // GetStepToward from its own cell 65,65 toward 60,60.
  EXPECT_EQ(mate.action & 7, GetStepToward(65, 65, 60, 60) & 7);
}

// With seed 7, cave floor 19 is entered with team 1 empty. StartBossFight sets areaState to 1 and
// fills team 1, its first member taking spawn row 3, floor 19's first monster plus 10 as its
// sprite set. Then it heals: 100 becomes 150, the skill1-5 unit rises from 100 to 200, the escaped
// unit is placed again at 1 and reaches 51, and the hero goes from 180 to 200. All four end
// UNIT_GOOD.
TEST_F(SimulationTest, TheBossFightRebuildsTheFloorAndHeals) {
  MakeSimCompany(4);
  g_random.Reseed(7, 0);
  ASSERT_EQ(EnterFloor(kCaveDungeon, 19), 0);
  EXPECT_EQ(g_teams[1].members[0], 0);  // an unfought boss floor is empty
  g_units[2].hp = 100;
  g_units[3].skill1 = 5;
  g_units[3].hp = 100;
  g_units[4].hp = 0;
  g_units[4].state = UNIT_ESCAPED;
  g_units[kHeroUnit].hp = 180;
  ASSERT_EQ(StartBossFight(), 0);
  EXPECT_EQ(g_progress.areaState[kCaveDungeon], 1);
  EXPECT_NE(g_teams[1].members[0], 0);
  EXPECT_EQ(g_units[g_teams[1].members[0]].spriteSet, g_spawnTable[3][19].pairs[0].monster + 10);
  EXPECT_EQ(g_units[2].hp, 150);
  EXPECT_EQ(g_units[3].hp, 200);
  EXPECT_EQ(g_units[4].hp, 51);  // placed again with 1, then healed
  EXPECT_EQ(g_units[kHeroUnit].hp, 200);
  for (int i = 1; i <= 4; ++i) EXPECT_EQ(g_units[i].state, UNIT_GOOD);
  EXPECT_EQ(g_dungeonState.enemiesLeft, CountOpposingUnits(g_playerTeam));
}

// Both message-box images are built in memory so the question can be drawn. The present hook
// presses the current key whenever the message buttons are active. Esc answers No and returns 0.
// Enter with dungeon 0 returns 1 and hands over ENTRY_FROM_BATTLE. A ranking battle returns 1
// after the hook is removed, so no key is pressed.
TEST_F(SimulationTest, TheGate) {
  // The question's pictures: the window with its two buttons, and three messages.
  const TestFrame window{40, 20, std::vector<int>(800, 30), 0}, button{16, 32, std::vector<int>(512, 31), 0};
  for (auto [image, frames] : {std::pair{&g_mboxImage, std::vector<TestFrame>{window, button, button}},
                               std::pair{&g_mboxTImage, std::vector<TestFrame>{window, window, window}}}) {
    const std::vector<u8> bytes = BuildK12(frames);
    // Load gets a heap copy of the built bytes; both images are released at the end of the test.
    ASSERT_EQ(image->Load(MallocCopy(bytes), static_cast<u32>(bytes.size())), 0);
  }
  int key = plat::kKeyEsc;
  platform.onPresent = [&] {
    if (g_curButtons == &g_messageButtons) platform.Press(key);
  };
  // Answered No, the player stays.
  EXPECT_EQ(LeaveByGate(1, 0), 0);
  EXPECT_EQ(g_tasks.pendingRequests(), 0u);
  // Answered Yes outside the cave, the floor is left.
  g_dungeonState.dungeon = 0;
  key = plat::kKeyEnter;
  EXPECT_EQ(LeaveByGate(1, 0), 1);
  EXPECT_EQ(g_sceneHandover.entryCode, ENTRY_FROM_BATTLE);
  g_progress.rankingBattle = 1;
  platform.onPresent = nullptr;
  EXPECT_EQ(LeaveByGate(0, 1), 1);  // a ranking battle asks nothing
  g_progress.rankingBattle = 0;
  // Released so later tests start with neither image loaded.
  g_mboxImage.Release();
  g_mboxTImage.Release();
}

}  // namespace
