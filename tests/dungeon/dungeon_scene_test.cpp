// The dungeon scene's tasks on the fake platform: entering a floor with pictures from archives built
// for the test, ticking it, leaving by the gate, and the books and hand-over that leaving writes.
#include "game/dungeon/dungeon_scene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/archive.h"
#include "engine/buttons.h"
#include "engine/ck12.h"
#include "engine/colour_tables.h"
#include "engine/frame_step.h"
#include "engine/input.h"
#include "engine/message_window.h"
#include "engine/paths.h"
#include "engine/sound.h"
#include "engine/task_list.h"
#include "engine/window_main.h"
#include "game/base/base_scene.h"
#include "game/base/ending_scene.h"
#include "game/scene/scene_loading.h"
#include "game/dungeon/dungeon_sequences.h"
#include "game/dungeon/dungeon_screen.h"
#include "game/dungeon/floor_tables.h"
#include "platform/fake/audio_fake.h"
#include "platform/fake/fake_platform.h"
#include "platform/keys.h"
#include "tests/dungeon/dungeon_scene_fixture.h"
#include "tests/engine/archive_builder.h"
#include "tests/shell/fake_screen.h"

namespace {

TEST_F(DungeonSceneTest, EnterTickAndLeaveByTheGate) {
  // Zeroed here so the last check shows that entering on turn 2 (set by the fixture) leaves it at
  // 0; the help test below uses turn 1 and expects 1.
  g_dungeonHelpShown = 0;  // as the program starts
  g_sceneHandover.dungeon = 0;
  g_sceneHandover.floor = 1;
  // Entering takes its dungeon and floor from g_sceneHandover. It returns 1, queues
  // DrawDungeonScene and TickDungeonScene, sets the dungeon frame interval, and loads the tile
  // sheet and the hero's sprite set from the archives the fixture wrote.
  ASSERT_EQ(EnterDungeonScene(0), 1);
  EXPECT_EQ(TaskAt(kTaskSceneDraw), &DrawDungeonScene);
  EXPECT_EQ(TaskAt(kTaskSceneInput), &TickDungeonScene);
  EXPECT_EQ(g_frameInterval, kDungeonFrameInterval);
  EXPECT_EQ(g_dungeonSceneReady, 1);
  EXPECT_FALSE(g_tileSheet.Empty());
  EXPECT_FALSE(g_spriteSets[g_units[kHeroUnit].spriteSet].Empty());
  EXPECT_EQ(g_dungeonHelpShown, 0) << "the help comes only on turn 1";

  // Taken after entering, so the step is measured from wherever entering left the counter rather
  // than from an assumed zero.
  const u32 ticks = g_dungeonState.floorTicks;
  // A plain tick returns 0 and advances floorTicks by exactly one; the leaving tick below returns
  // 1.
  EXPECT_EQ(TickDungeonScene(0), 0);
  EXPECT_EQ(g_dungeonState.floorTicks, ticks + 1);

  // After the floor is cleared, Space opens the gate question wherever the hero stands.
  g_dungeonState.viewFlags |= VIEW_STAGE_CLEARED;
  // The hook presses Enter at the next present while the message buttons are current, so the gate
  // question raised inside the tick below is answered Yes without a user.
  AnswerYes();
  // Held keys are reset first so that nothing from the earlier tick joins the lone Space press.
  ResetInput();
  g_inputKeys = kInSpace;
  EXPECT_EQ(TickDungeonScene(0), 1);
  // Leaving by the gate hands over the same dungeon and floor with outcome 1, the cleared code in
  // the LeaveTest cases, and puts EnterBaseScene in the draw slot.
  EXPECT_EQ(g_sceneHandover.entryCode, ENTRY_FROM_BATTLE);
  EXPECT_EQ(g_sceneHandover.dungeon, 0);
  EXPECT_EQ(g_sceneHandover.floor, 1);
  EXPECT_EQ(g_sceneHandover.outcome, 1);
  EXPECT_EQ(TaskAt(kTaskSceneDraw), &EnterBaseScene);
  EXPECT_TRUE(g_tileSheet.Empty()) << "the sprites are released";
}

// Ctrl held while wheelCount is 0 stops the floor's clock: floorTicks stays the same, yet Tab
// presses in the same ticks are still handled.
TEST_F(DungeonSceneTest, CtrlFreezesTheFloorWhileTheWheelIsStill) {
  g_sceneHandover.dungeon = 0;
  g_sceneHandover.floor = 1;
  ASSERT_EQ(EnterDungeonScene(0), 1);
  const u32 ticks = g_dungeonState.floorTicks;
  g_inputKeys = kInCtrl;
  g_mainWindow.wheelCount = 0;
  EXPECT_EQ(TickDungeonScene(0), 0);
  EXPECT_EQ(g_dungeonState.floorTicks, ticks);
  // Tab toggles the minimap once per press: none -> small -> large -> small.
  g_dungeonState.minimapMode = 0;
  // Tab is set afresh before each tick, so each tick sees one press; the run 1, 2, 1 shows that
  // the large map steps back to small, not to none.
  for (const u8 expected : {1, 2, 1}) {
    g_inputKeys = kInTab | kInCtrl;
    TickDungeonScene(0);
    EXPECT_EQ(g_dungeonState.minimapMode, expected);
  }
}

TEST_F(DungeonSceneTest, TheFirstVisitOnTurnOneShowsTheHelpOnce) {
  g_progress.turn = 1;
  g_dungeonHelpShown = 0;
  g_sceneHandover.dungeon = 0;
  g_sceneHandover.floor = 1;
  ASSERT_EQ(EnterDungeonScene(0), 1);
  EXPECT_EQ(g_dungeonHelpShown, 1);
}

TEST_F(DungeonSceneTest, TheStageClearEndsWithTheGateQuestion) {
  // The images are loaded directly, without entering the scene, so the floor state below is set by
  // hand.
  ASSERT_EQ(LoadDungeonImages(0), 0);
  g_dungeonState.dungeon = 0;
  g_dungeonState.floor = 3;
  g_dungeonState.viewFlags = VIEW_STAGE_CLEARING;
  g_areaProgress[0].deepestOpened = 3;
  // Starting the count at 65535 lets the check below show that booking the clear does not wrap it
  // back to 0.
  g_areaProgress[0].clears[3] = 65535;
  // Frames 0 to 65 return 0 while the sequence runs; frame 66 is the one that finishes it and asks
  // the question.
  for (i32 n = 0; n < 66; ++n) EXPECT_EQ(PlayStageClearSequence(n), 0);
  // Answered No: the player stays, and the dungeon button now leaves the floor.
  platform.onPresent = [this] {
    if (g_curButtons == &g_messageButtons) platform.Press(plat::kKeyEsc);
  };
  // Esc answers No: the sequence returns 1, the flags become VIEW_STAGE_CLEARED alone, and
  // deepestOpened moves from 3 to 4.
  EXPECT_EQ(PlayStageClearSequence(66), 1);
  EXPECT_EQ(g_dungeonState.viewFlags, VIEW_STAGE_CLEARED);
  EXPECT_EQ(g_areaProgress[0].clears[3], 65535) << "the clear count saturates";
  EXPECT_EQ(g_areaProgress[0].deepestOpened, 4);
  // Button 28 is the form that ShowDungeonButton(1) adds in the life-cycle tests; after a No it is
  // left enabled.
  ASSERT_NE(g_buttons.Find(28), nullptr);
  EXPECT_EQ(g_buttons.Find(28)->state, kButtonNormal);
}

TEST_F(DungeonSceneTest, ClearingTheCavesLastFloorFirstPlaysTheEnding) {
  ASSERT_EQ(LoadDungeonImages(0), 0);
  g_dungeonState.dungeon = kCaveDungeon;
  g_dungeonState.floor = g_lastFloor[kCaveDungeon];
  g_dungeonState.viewFlags = VIEW_STAGE_CLEARING;
  g_progress.flags = 0;
  g_progress.areaState[kCaveDungeon] = 1;
  // The tick task is queued by hand because the scene was not entered; the last check shows that
  // finishing the cave replaces it with nothing.
  TaskPayload tick;
  tick.id = kTaskSceneInput;
  tick.callback = TASK_FN(TickDungeonScene);
  tick.priority = kPrioritySceneInput;
  g_tasks.QueueAdd(tick);
  ASSERT_EQ(TaskAt(kTaskSceneInput), &TickDungeonScene);
  // Frame 66 on the cave's last floor with areaState 1 sets PF_GAME_CLEARED, moves areaState to 2
  // and queues EnterEndingScene.
  EXPECT_EQ(PlayStageClearSequence(66), 1);
  EXPECT_NE(g_progress.flags & PF_GAME_CLEARED, 0u);
  EXPECT_EQ(g_progress.areaState[kCaveDungeon], 2);
  EXPECT_EQ(TaskAt(kTaskSceneDraw), &EnterEndingScene);
  EXPECT_EQ(TaskAt(kTaskSceneInput), nullptr) << "no later tick can ask at the gate";
}

// One way of leaving: the state set before LeaveDungeonScene, and the outcome and next draw task
// expected from it.
struct LeaveCase {
  const char* name;
  u8 dungeon;
  u16 floor;
  u8 hp;
  u8 viewFlags;
  u32 progressFlags;
  u8 outcome;
  TaskCallback next;
};

class LeaveTest : public DungeonSceneTest, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(LeaveTest, BooksTheFloorAndHandsOver) {
  const LeaveCase& c = GetParam();
  g_dungeonState.dungeon = c.dungeon;
  g_dungeonState.floor = c.floor;
  g_dungeonState.viewFlags = c.viewFlags;
  g_progress.flags = c.progressFlags;
  g_progress.areaState[c.dungeon] = 1;  // a boss fight begun and not won goes back to 0
  g_units[kHeroUnit].hp = c.hp;
  // With deepestFloor at 3 and leftStanding at 7, each cave case shows whether leaving raises the
  // deepest floor to its own and adds one standing return.
  g_caveProgress.deepestFloor = 3;
  g_caveProgress.leftStanding = 7;
  g_areaProgress[0].deepestOpened = 2;
  ASSERT_EQ(LeaveDungeonScene(1), 0);
  EXPECT_EQ(g_sceneHandover.entryCode, ENTRY_FROM_BATTLE);
  EXPECT_EQ(g_sceneHandover.dungeon, c.dungeon);
  EXPECT_EQ(g_sceneHandover.floor, c.floor);
  EXPECT_EQ(g_sceneHandover.outcome, c.outcome);
  EXPECT_EQ(TaskAt(kTaskSceneDraw), c.next);
  EXPECT_EQ(TaskAt(kTaskSceneInput), nullptr) << "the tick task is removed";
  if (c.next == &EnterEndingScene) {
    EXPECT_EQ(g_progress.areaState[kCaveDungeon], 2);
  } else {
    EXPECT_EQ(g_progress.areaState[c.dungeon], 0);
  }
  if (c.dungeon == kCaveDungeon) {
    // For example, CaveFloorLeft on floor 5 raises it to 5, and CaveFloorCleared on floor 2 keeps
    // 3.
    EXPECT_EQ(g_caveProgress.deepestFloor, std::max<int>(3, c.floor));
    EXPECT_EQ(g_caveProgress.leftStanding, c.hp > 0 ? 8 : 7);
  }
  // depthTotal is the area's deepestOpened (2) plus the cave's deepest floor: 2 + 5 = 7 after
  // CaveFloorLeft, and 2 + 3 = 5 for AreaFloor, which leaves the cave record alone.
  EXPECT_EQ(g_progress.depthTotal, 2 + g_caveProgress.deepestFloor);
}

// Outcome 0 for leaving uncleared, 1 for cleared, 2 when the hero is at 0 hp even on a cleared
// floor; the ending needs floor 19 of dungeon 3, VIEW_STAGE_CLEARED and PF_GAME_CLEARED together.
INSTANTIATE_TEST_SUITE_P(
    Cases, LeaveTest,
    ::testing::Values(LeaveCase{"CaveFloorLeft", 3, 5, 120, 0, 0, 0, &EnterBaseScene},
                      LeaveCase{"CaveFloorCleared", 3, 2, 120, VIEW_STAGE_CLEARED, 0, 1, &EnterBaseScene},
                      LeaveCase{"HeroDown", 3, 6, 0, VIEW_STAGE_CLEARED, 0, 2, &EnterBaseScene},
                      LeaveCase{"LastFloorAfterTheGameWasCleared", 3, 19, 50, VIEW_STAGE_CLEARED, PF_GAME_CLEARED, 1,
                                &EnterEndingScene},
                      LeaveCase{"LastFloorBeforeTheGameWasCleared", 3, 19, 50, 0, 0, 0, &EnterBaseScene},
                      LeaveCase{"AreaFloor", 0, 1, 80, 0, 0, 0, &EnterBaseScene}),
    [](const ::testing::TestParamInfo<LeaveCase>& p) { return std::string(p.param.name); });

TEST_F(DungeonSceneTest, AnUnclearedAreaFloorKeepsItsUnseenCells) {
  g_dungeonState.dungeon = 1;
  g_dungeonState.floor = 4;
  // Every third cell is unseen, so cells 0 and 1 differ; after leaving, the stored map holds 1 for
  // the unseen cell 0 and 0 for cell 1.
  for (int cell = 0; cell < kMapCells; ++cell) g_map[cell].flags = cell % 3 == 0 ? CELL_UNSEEN | CELL_BLOCKED : 0;
  g_areaProgress[1].clears[4] = 0;
  ASSERT_EQ(LeaveDungeonScene(0), 0);
  EXPECT_EQ(g_exploredMaps[1][0], 1);
  EXPECT_EQ(g_exploredMaps[1][1], 0);
  // A floor cleared before keeps the copy it has.
  g_areaProgress[1].clears[4] = 1;
  for (MapCell& c : g_map) c.flags = 0;
  ASSERT_EQ(LeaveDungeonScene(0), 0);
  EXPECT_EQ(g_exploredMaps[1][0], 1);
}

}  // namespace
