// The regular edition's cave on the fake platform: entering it from the base's list, descending
// from floor to floor by the gate without the base between, and the base's entry rules.
#include <gtest/gtest.h>

#include <cstdio>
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
#include "game/base/base_scene.h"
#include "game/base/list_modes.h"
#include "game/dungeon/cave_descent.h"
#include "game/scene/scene_loading.h"
#include "game/dungeon/dungeon_scene.h"
#include "game/dungeon/dungeon_screen.h"
#include "game/dungeon/floor_life_cycle.h"
#include "game/dungeon/floor_tables.h"
#include "game/dungeon/simulation.h"
#include "platform/fake/audio_fake.h"
#include "platform/fake/fake_platform.h"
#include "platform/keys.h"
#include "tests/dungeon/dungeon_fixture.h"
#include "tests/dungeon/scene_archives.h"
#include "tests/engine/archive_builder.h"
#include "tests/shell/fake_screen.h"

// The expected hit points, question counts and floor numbers below hold only for the regular
// edition, so a tools-edition build stops here.
static_assert(!TOOLS_EDITION, "these tests run on the regular edition");

namespace {

// Runs the cave on the fake platform with scene archives written into a private temporary folder.
// The base scene is never entered, so whatever a test checks comes from the dungeon side alone.
class CaveTest : public DungeonTest {
 protected:
  // Sound is shut down and started again against the scoped fake audio device. The task list,
  // frame timer and input are cleared, so that nothing queued by an earlier test is still there
  // when the scene's tasks are looked up.
  void SetUp() override {
    DungeonTest::SetUp();
    BuildColourTables();
    g_programFolder = folder.path().string() + "/";
    WriteDungeonSceneArchives(folder.path());
    ShutdownSound();
    InitDirectSound();
    g_tasks.RemoveAll();
    ResetFrameTimer();
    ResetInput();
    g_progress.turn = 2;
    g_progress.rankingBattle = 0;
    // Every question is answered: Enter (Yes, or OK) or Esc (No), and counted.
    platform.onPresent = [this] {
      if (g_curButtons == &g_messageButtons) {
        ++questions;
        platform.Press(answerYes ? plat::kKeyEnter : plat::kKeyEsc);
      }
    };
  }
  // g_frameInterval goes back to 40 because entering the dungeon sets it to kDungeonFrameInterval,
  // and later tests expect the default.
  void TearDown() override {
    g_buttons.Clear();
    g_tasks.RemoveAll();
    ReleaseSpriteSets();
    ShutdownSound();
    CloseArchive();
    g_frameInterval = 40;
  }

  // Queued adds and removals are applied first, so a task that was just requested can be found. It
  // returns nullptr when no task has that id.
  TaskCallback TaskAt(i32 id) {
    g_tasks.ApplyRequests();
    const TaskPayload* task = g_tasks.FindById(id);
    return task ? task->callback.fn : nullptr;
  }

  // The ASSERT_EQ in this void helper returns only from the helper, and the calling test carries
  // on after a failure.
  void EnterCaveFloor(u16 handoverFloor) {
    g_sceneHandover.dungeon = kCaveDungeon;
    g_sceneHandover.floor = handoverFloor;
    ASSERT_EQ(EnterDungeonScene(0), 1);
  }

  // Members are built in declaration order, so platform exists before screen takes a reference to
  // it.
  TempFolder folder{"kestrel_cave"};
  plat::FakePlatform platform;
  plat::ScopedFakeAudio audio;
  FakeScreen screen{platform};
  bool answerYes = true;
  int questions = 0;
};

TEST_F(CaveTest, DescendingAClearedFloorKeepsTheSceneAndRestoresTheTeam) {
  // Zeroing the flag makes this descent onto floor 1 show the notice, which is why two questions
  // are expected below.
  g_secondFloorNoticeShown = 0;  // as the program starts
  EnterCaveFloor(0);
  UnitRecord& hero = g_units[kHeroUnit];
  hero.hp = 0;
  g_dungeonState.viewFlags |= VIEW_STAGE_CLEARED;
  const u32 battles = hero.battles;
  // A return of 2 marks a descent that was carried out. The hero, left at 0 hp, comes back at 150.
  ASSERT_EQ(LeaveByGate(1, 1), 2);
  EXPECT_EQ(g_dungeonState.dungeon, kCaveDungeon);
  EXPECT_EQ(g_dungeonState.floor, 1);
  EXPECT_EQ(g_dungeonState.viewFlags & VIEW_STAGE_CLEARED, 0) << "the new floor is not cleared yet";
  EXPECT_EQ(hero.hp, 150);
  EXPECT_EQ(hero.battles, battles) << "a cleared floor counts no battle";
  EXPECT_EQ(g_sceneHandover.floor, 0) << "the hand-over keeps the floor the expedition began on";
  EXPECT_EQ(g_dungeonSceneReady, 1);
  EXPECT_EQ(g_frameInterval, kDungeonFrameInterval);
  // The dungeon scene goes on: no base in between.
  EXPECT_EQ(TaskAt(kTaskSceneDraw), &DrawDungeonScene);
  EXPECT_EQ(TaskAt(kTaskSceneInput), &TickDungeonScene);
  EXPECT_EQ(questions, 2) << "the descend question and the second floor's notice";
}

TEST_F(CaveTest, TheNextFloorFollowsTheFloorBeingPlayed) {
  EnterCaveFloor(0);
  // DescendToNextFloor counts from g_dungeonState.floor: 5 becomes 6, whatever the hand-over floor
  // says.
  g_dungeonState.floor = 5;  // as after several descents; the hand-over still says 0
  ASSERT_EQ(DescendToNextFloor(), 0);
  EXPECT_EQ(g_dungeonState.floor, 6);
  EXPECT_EQ(g_caveProgress.deepestFloor, 0) << "the books are kept when the cave is left";
}

TEST_F(CaveTest, TheSecondFloorNoticeShowsOncePerRun) {
  // From the program's start: the first descent onto the second floor shows the notice, the next
  // one none.
  g_secondFloorNoticeShown = 0;
  EnterCaveFloor(0);
  questions = 0;
  ASSERT_EQ(DescendToNextFloor(), 0);
  EXPECT_EQ(questions, 1);
  EXPECT_EQ(g_secondFloorNoticeShown, 1);
  // Going back to floor 0 makes the next descent land on floor 1 again. This time no question is
  // asked, because g_secondFloorNoticeShown is still 1.
  g_dungeonState.floor = 0;
  questions = 0;
  ASSERT_EQ(DescendToNextFloor(), 0);
  EXPECT_EQ(questions, 0);
}

TEST_F(CaveTest, DecliningTheDescentStaysOnTheFloor) {
  EnterCaveFloor(0);
  answerYes = false;
  // answerYes false presses Esc, so LeaveByGate returns 0 and the floor stays at 0.
  EXPECT_EQ(LeaveByGate(1, 0), 0);
  EXPECT_EQ(g_dungeonState.floor, 0);
}

TEST_F(CaveTest, EnteringTheCaveAsksAndQueuesTheDungeonScene) {
  ASSERT_EQ(LoadDungeonImages(0), 0);  // the message window's pictures
  g_progress.rankingBattle = 1;
  answerYes = false;
  // Even when the player declines, the hand-over already names the cave and rankingBattle is
  // cleared; only the scene task is left unqueued.
  EXPECT_EQ(EnterCave(0), 0);
  EXPECT_EQ(g_sceneHandover.dungeon, kCaveDungeon);
  EXPECT_EQ(g_progress.rankingBattle, 0);
  EXPECT_NE(TaskAt(kTaskSceneDraw), &EnterDungeonScene);

  answerYes = true;
  // A copy of the hero in slot 2, with no team (-1), poisoned and at 10 hp, shows the healing done
  // before the cave is entered.
  g_units[2] = g_units[kHeroUnit];
  g_units[2].team = -1;
  g_units[2].hp = 10;
  g_units[2].state = UNIT_POISON;
  EXPECT_EQ(EnterCave(0), 1);
  EXPECT_EQ(g_sceneHandover.floor, 0);
  EXPECT_EQ(TaskAt(kTaskSceneDraw), &EnterDungeonScene);
  EXPECT_EQ(g_units[2].hp, 200) << "units in no team are made whole before leaving";
  EXPECT_EQ(g_units[2].state, UNIT_GOOD);
}

}  // namespace
