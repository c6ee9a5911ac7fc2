// Game I's dungeon scene: the area states that leaving writes, the dungeon ending after a first
// clear of a last floor and the final ending after the third, the floor music, the unit panel, the
// sprites by dungeon and the trade list's weapon line.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/archive.h"
#include "engine/ck12.h"
#include "engine/sound.h"
#include "engine/task_list.h"
#include "game/base/base_scene.h"
#include "game/base/ending_scene.h"
#include "game/scene/scene_loading.h"
#include "game/dungeon/dungeon_scene.h"
#include "game/dungeon/dungeon_screen.h"
#include "game/dungeon/dungeon_sequences.h"
#include "game/dungeon/floor_tables.h"
#include "game/trade/trade_lines.h"
#include "platform/fake/audio_fake.h"
#include "tests/dungeon/dungeon_scene_fixture.h"
#include "tests/engine/k12_builder.h"
#include "tests/game1/shared_screens.h"

namespace {

// Fixture for the dungeon scene tests. Colour tables are saved before the base fixture starts and
// restored after it ends, so palette changes made by the dungeon loads do not carry into later
// suites. Each test starts with no tasks, every area state at 0 and no progress flags.
class Game1SceneTest : public DungeonSceneTest {
 protected:
  void SetUp() override {
    saved_ = std::make_unique<SavedColourTables>();
    DungeonSceneTest::SetUp();
    // The pending requests are applied before RemoveAll, so a task whose add was still queued
    // becomes a real entry that RemoveAll then drops, rather than arriving during this test.
    g_tasks.ApplyRequests();  // tasks another suite left queued
    g_tasks.RemoveAll();
    for (u8& s : g_progress.areaState) s = 0;
    g_progress.flags = 0;
  }
  void TearDown() override {
    ClearSharedScreens();
    DungeonSceneTest::TearDown();
    // Restoring comes last, after the base fixture's teardown, so it also undoes colour changes
    // made there.
    saved_->Restore();
  }

  // Scene pictures 0..82, each a band of its own height (frame f is 100 + f / 10 rows high).
  static void LoadEndingPictures() {
    // Heights step by one every ten frames: frame 76 is 100 + 7 = 107 rows and frame 82 is 108
    // rows. Every pixel is colour 50, so a picture's extent on a cleared screen shows where it was
    // drawn.
    std::vector<TestFrame> frames;
    for (int f = 0; f <= 82; ++f) {
      const int h = 100 + f / 10;
      frames.push_back(TestFrame{640, h, std::vector<int>(static_cast<std::size_t>(640 * h), 50), 0});
    }
    const std::vector<u8> bytes = BuildK12(frames);
    // An ASSERT failure here returns only from this helper; the calling test carries on.
    ASSERT_EQ(g_sceneImage.Load(MallocCopy(bytes), static_cast<u32>(bytes.size())), 0);
  }

  // Clears dungeon d's last floor, with the tick task queued as the scene has it; the pictures shown
  // in order, each with the time from its first frame to the next picture's first frame.
  std::vector<std::pair<int, u32>> ClearLastFloor(int d) {
    // The dungeon, its last floor and the clearing view flag are the state PlayStageClearSequence
    // reads to treat this as a last-floor clear.
    g_dungeonState.dungeon = static_cast<u8>(d);
    g_dungeonState.floor = g_lastFloor[d];
    g_dungeonState.viewFlags = VIEW_STAGE_CLEARING;
    // The tick task is queued with the scene's own input id and priority, as the running scene has
    // it. The tests then check that the sequence has removed it.
    TaskPayload tick;
    tick.id = kTaskSceneInput;
    tick.callback = TASK_FN(TickDungeonScene);
    tick.priority = kPrioritySceneInput;
    g_tasks.QueueAdd(tick);
    std::vector<std::pair<int, u32>> shown;
    std::vector<u32> first;
    g_pictureIndex = 0;
    // Each new picture is logged at its first present. Index 0 and repeats of the last logged
    // index are skipped. The hook captures locals by reference, so it is cleared right after the
    // sequence returns.
    platform.onPresent = [&] {
      if (g_pictureIndex == 0 || (!shown.empty() && shown.back().first == g_pictureIndex)) return;
      shown.push_back({g_pictureIndex, 0});
      first.push_back(platform.NowMs());
    };
    result = PlayStageClearSequence(66);
    platform.onPresent = nullptr;
    // Each time runs from a picture's first present to the next picture's, and the last runs to
    // the clock after the sequence ends. For example, first times 0, 5000, 10000 and 20000 with an
    // end of 26500 give 5000, 5000, 10000 and 6500.
    for (std::size_t i = 0; i < shown.size(); ++i)
      shown[i].second = (i + 1 < shown.size() ? first[i + 1] : platform.NowMs()) - first[i];
    return shown;
  }

  // Return value of PlayStageClearSequence from the latest ClearLastFloor call.
  int result = 0;
  std::unique_ptr<SavedColourTables> saved_;
};

// One leave from a dungeon. The states are indexed by area. "ending" chooses whether the next draw
// task should be EnterEndingScene or EnterBaseScene.
struct LeaveCase {
  const char* name;
  u8 dungeon;  // the dungeon left
  u8 areaStates[4];
  u32 flags;
  u8 expectedStates[4];
  u32 expectedFlags;
  bool ending;
};

class Game1LeaveTest : public Game1SceneTest, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(Game1LeaveTest, WritesTheAreaStatesAndChoosesTheNextScene) {
  const LeaveCase& c = GetParam();
  for (int i = 0; i < 4; ++i) g_progress.areaState[i] = c.areaStates[i];
  g_progress.flags = c.flags;
  g_dungeonState.dungeon = c.dungeon;
  g_dungeonState.floor = 3;
  ASSERT_EQ(LeaveDungeonScene(1), 0);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(g_progress.areaState[i], c.expectedStates[i]) << "area " << i;
  EXPECT_EQ(g_progress.flags, c.expectedFlags);
  EXPECT_EQ(TaskAt(kTaskSceneDraw), c.ending ? &EnterEndingScene : &EnterBaseScene);
  EXPECT_EQ(g_sceneHandover.entryCode, ENTRY_FROM_BATTLE);
}

// Traces: area state 1 falls back to 0 on leaving, and a state of 2 stays. Areas 0..2 all at 2
// with area 3 at 0 set area 3 to 1 and raise PF_ALL_DUNGEONS_CLEARED with the ending. Once the
// flag is already set, nothing changes and the base follows, even with area 3 still at 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, Game1LeaveTest,
    ::testing::Values(
        LeaveCase{"BossFightLeftWithoutWinning", 0, {1, 0, 0, 0}, 0, {0, 0, 0, 0}, 0, false},
        LeaveCase{"TwoCleared", 1, {2, 2, 0, 0}, 0, {2, 2, 0, 0}, 0, false},
        LeaveCase{"ThirdBossFightLeft", 2, {2, 2, 1, 0}, 0, {2, 2, 0, 0}, 0, false},
        LeaveCase{"AllClearedQueuesTheFinalEnding", 2, {2, 2, 2, 0}, 0, {2, 2, 2, 1}, PF_ALL_DUNGEONS_CLEARED, true},
        LeaveCase{"FinalEndingAlreadyQueued", 0, {2, 2, 2, 1}, PF_ALL_DUNGEONS_CLEARED, {2, 2, 2, 1},
                  PF_ALL_DUNGEONS_CLEARED, false},
        LeaveCase{"FlagSetByTheBase", 1, {2, 2, 2, 0}, PF_ALL_DUNGEONS_CLEARED, {2, 2, 2, 0}, PF_ALL_DUNGEONS_CLEARED,
                  false}),
    [](const ::testing::TestParamInfo<LeaveCase>& p) { return std::string(p.param.name); });

TEST_F(Game1SceneTest, AFirstClearOfALastFloorShowsTheDungeonsEndingAndReturnsToTheBase) {
  for (int d = 0; d < kAreaCount; ++d) {
    SCOPED_TRACE(d);
    ASSERT_EQ(LoadDungeonImages(d), 0);
    LoadEndingPictures();
    for (u8& s : g_progress.areaState) s = 0;
    g_progress.areaState[d] = 1;
    g_areaProgress[d].deepestOpened = g_lastFloor[d];
    g_areaProgress[d].clears[g_lastFloor[d]] = 0;
    const std::vector<std::pair<int, u32>> shown = ClearLastFloor(d);
    EXPECT_EQ(result, 1);
    ASSERT_EQ(shown.size(), 4u);
    // For d = 1 the pictures are 74, 76, 78 and 81. Each must last at least its time below and,
    // except the last, less than 2500 ms more.
    const int frames[4] = {73 + d, 76, 77 + d, 80 + d};
    const u32 ms[4] = {5000, 5000, 10000, 6000};
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(shown[i].first, frames[i]);
      EXPECT_GE(shown[i].second, ms[i]);
      if (i < 3) {  // the last runs on into the title card
        EXPECT_LT(shown[i].second, ms[i] + 2500);
      }
    }
    EXPECT_EQ(g_progress.areaState[d], 2);
    EXPECT_EQ(g_areaProgress[d].clears[g_lastFloor[d]], 1);
    EXPECT_EQ(g_progress.flags, 0u);
    EXPECT_EQ(TaskAt(kTaskSceneDraw), &EnterBaseScene);
    EXPECT_EQ(TaskAt(kTaskSceneInput), nullptr) << "no later tick can ask at the gate";
    // The list is emptied between areas, so the next ClearLastFloor queues its tick onto an empty
    // list.
    g_tasks.RemoveAll();
  }
}

// Areas 0 and 2 are already at 2, so clearing area 1 completes the third. The cave area's state
// becomes 1, the flag is raised and the draw task is the ending, after the same four pictures.
TEST_F(Game1SceneTest, ClearingTheThirdDungeonGoesStraightToTheFinalEnding) {
  ASSERT_EQ(LoadDungeonImages(1), 0);
  LoadEndingPictures();
  g_progress.areaState[0] = 2;
  g_progress.areaState[2] = 2;
  g_progress.areaState[1] = 1;
  g_areaProgress[1].deepestOpened = g_lastFloor[1];
  const std::vector<std::pair<int, u32>> shown = ClearLastFloor(1);
  EXPECT_EQ(result, 1);
  EXPECT_EQ(shown.size(), 4u);
  EXPECT_EQ(g_progress.areaState[1], 2);
  EXPECT_EQ(g_progress.areaState[kCaveDungeon], 1);
  EXPECT_EQ(g_progress.flags, static_cast<u32>(PF_ALL_DUNGEONS_CLEARED));
  EXPECT_EQ(TaskAt(kTaskSceneDraw), &EnterEndingScene);
  EXPECT_EQ(TaskAt(kTaskSceneInput), nullptr);
}

// The floor's clear count is already 1, so no ending plays and the gate question comes instead.
// The present hook presses Esc whenever the message buttons are current, which answers No. The
// count still rises to 2.
TEST_F(Game1SceneTest, ALaterClearOfALastFloorPlaysNoEnding) {
  ASSERT_EQ(LoadDungeonImages(0), 0);
  LoadEndingPictures();
  g_progress.areaState[0] = 2;
  g_areaProgress[0].deepestOpened = static_cast<u8>(g_lastFloor[0] + 1);
  g_areaProgress[0].clears[g_lastFloor[0]] = 1;
  g_dungeonState.dungeon = 0;
  g_dungeonState.floor = g_lastFloor[0];
  g_dungeonState.viewFlags = VIEW_STAGE_CLEARING;
  g_pictureIndex = 0;
  platform.onPresent = [this] {
    if (g_curButtons == &g_messageButtons) platform.Press(plat::kKeyEsc);
  };
  EXPECT_EQ(PlayStageClearSequence(66), 1);  // the gate question, answered No
  EXPECT_EQ(g_progress.areaState[0], 2);
  EXPECT_EQ(g_areaProgress[0].clears[g_lastFloor[0]], 2);
  EXPECT_EQ(g_pictureIndex, 0);
  EXPECT_EQ(TaskAt(kTaskSceneDraw), nullptr);
}

TEST_F(Game1SceneTest, FullScreenPicturesStandInTheMiddle) {
  LoadEndingPictures();
  screen.Fill(0);
  // The picture's top row is (480 - 107) / 2 = 186 and its last row is 186 + 107 - 1 = 292. Rows
  // 185 and 293 stay 0.
  g_pictureIndex = 76;  // 107 rows high
  DrawFullScreenPicture(0);
  EXPECT_EQ(screen[185 * 640 + 10], 0);
  EXPECT_EQ(screen[186 * 640 + 10], 50);  // (480 - 107) / 2
  EXPECT_EQ(screen[292 * 640 + 10], 50);
  EXPECT_EQ(screen[293 * 640 + 10], 0);
}

struct BgmCase {
  int dungeon;
  int floor;
  bool cleared;
  int track;
};

TEST(Game1FloorBgm, ByDungeonFloorAndClears) {
  const BgmCase cases[] = {
      {0, 0, false, 5},  {0, 4, false, 8},  {0, 9, false, 8},  {0, 13, false, 8}, {0, 14, false, 13},
      {0, 15, false, 8}, {0, 20, false, 8}, {0, 12, false, 5}, {0, 14, true, 5},  {0, 4, true, 5},
      {1, 1, false, 6},  {1, 12, false, 8}, {1, 12, true, 6},  {1, 13, false, 13}, {1, 14, false, 8},
      {1, 11, false, 6}, {2, 3, false, 7},  {2, 14, false, 8}, {2, 15, false, 8}, {2, 16, false, 13},
      {2, 17, false, 8}, {2, 13, false, 7}, {2, 16, true, 7},  {2, 23, false, 8},
  };
  for (const BgmCase& c : cases) {
    // Every area's record is given the same clear count, so the case holds whichever record
    // FloorBgmTrack reads. For example, dungeon 0 floor 14 gives 13 uncleared and 5 cleared.
    for (AreaProgressRecord& a : g_areaProgress) a.clears[c.floor] = c.cleared ? 1 : 0;
    EXPECT_EQ(FloorBgmTrack(c.dungeon, c.floor), c.track) << c.dungeon << "/" << c.floor << " " << c.cleared;
  }
}

// The enemy is on team 1, whose side is 2. "drawn" means any non-zero pixel after a fill with 0,
// and it must match whether VIEW_ENEMY_FORCE is in the view flags.
TEST_F(Game1SceneTest, AnotherSidesUnitShowsAPanelOnlyWithItsForceInView) {
  ASSERT_EQ(LoadDungeonImages(0), 0);
  g_dungeonSceneReady = 1;
  UnitRecord& enemy = MakeUnit(40, 10, 10);
  enemy.team = 1;
  g_teams[1].side = 2;
  for (const u8 view : {u8{0}, u8{VIEW_ENEMY_FORCE}}) {
    g_dungeonState.viewFlags = view;
    screen.Fill(0);
    DrawUnitInfoPanel(g_screen, enemy);
    const std::vector<u8> after = screen.Copy();
    const bool drawn = std::any_of(after.begin(), after.end(), [](u8 c) { return c != 0; });
    EXPECT_EQ(drawn, view != 0) << "view " << int(view);
  }
  g_dungeonSceneReady = 0;
}

TEST_F(Game1SceneTest, TheSpritesComeFromTheDungeonsTileSheet) {
  for (int d = 0; d < kAreaCount; ++d) {
    ASSERT_EQ(LoadDungeonSprites(d, 2), 0) << d;
    EXPECT_FALSE(g_tileSheet.Empty());
    EXPECT_FALSE(g_archive.IsOpen());
  }
  // Without the dungeon's own sheet the load fails and the archive is closed again.
  std::vector<TestEntry> only;
  // An archive holding only this tip picture under Data2 lacks dungeon 1's tile sheet.
  only.push_back({"Data2\\DG_tip01.k12", TinyDungeonPicture(), 1});
  WriteBytes(folder.path() / "data2.qz7", ArchiveBytes(BuildTestArchive(only)));
  EXPECT_EQ(LoadDungeonSprites(1, 2), -1);
  EXPECT_FALSE(g_archive.IsOpen());
}

// Power 4 puts '4' at the end of the line. Power 0 leaves no trailing '0', and the line still
// starts with the two-digit index, name, attack and hit. rfind(prefix, 0) == 0 is a starts-with
// test.
TEST(Game1TradeLines, AWeaponsPowerShowsWheneverItIsNotZero) {
  WeaponRecord weapon{};
  std::strcpy(weapon.name, "SWORD");
  weapon.attack = 30;
  weapon.hit = 80;
  weapon.effect = 15;
  weapon.power = 4;
  EXPECT_EQ(FormatWeaponLine(3, weapon).back(), '4');
  weapon.power = 0;
  const std::string line = FormatWeaponLine(3, weapon);
  EXPECT_NE(line.back(), '0');
  EXPECT_EQ(line.rfind("03: SWORD: 30, 80% ", 0), 0u);
}

}  // namespace
