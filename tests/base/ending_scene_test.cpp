// The ending scene on the fake platform: the staff roll's timing and clip, its fast scroll, the
// waits of the last picture, and the way back to the base with the last battle's hand-over.
#include "game/base/ending_scene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input.h"
#include "engine/message_pump.h"
#include "game/base/base_scene.h"
#include "platform/fake/fake_platform.h"
#include "platform/keys.h"
#include "tests/base/ending_fixture.h"
#include "tests/engine/k12_builder.h"

namespace {

constexpr int kRollHeight = 40;
constexpr int kRollColour = 77;
// The roll, 40 rows high, takes 428 + 40 = 468 ticks to cross.
constexpr int kRollTicks = 428 + kRollHeight;

// Frames 0..10 are 8x8 in colours 30 + k, and frame 11 is the full-width roll in kRollColour.
std::string EndingSheet() {
  std::vector<TestFrame> frames;
  for (int k = 0; k < 12; ++k) {
    const int h = k == 11 ? kRollHeight : 8;
    const int w = k == 11 ? 640 : 8;
    frames.push_back(TestFrame{w, h, std::vector<int>(static_cast<std::size_t>(w * h), k == 11 ? kRollColour : 30 + k), 0});
  }
  const std::vector<u8> bytes = BuildK12(frames);
  return std::string(bytes.begin(), bytes.end());
}

class EndingSceneTest : public EndingFixture {
 protected:
  void SetUp() override { Start("data3.qz7", "Data3\\", EndingSheet()); }

  // Whether the roll's colour shows on a row of column 320 of the screen.
  bool RollOnRow(int row) const { return screen[static_cast<std::size_t>(row) * 640 + 320] == kRollColour; }
};

TEST_F(EndingSceneTest, TheRollMovesOnePixelATickInsideItsWindow) {
  ASSERT_EQ(LoadEndingImages(), 0);
  bool shown = false, outside = false;
  // Each presented frame is scanned down column 320 for the roll's colour, noting whether it
  // appears inside rows 21..451 or outside them.
  platform.onPresent = [&] {
    for (int row = 0; row < 480; ++row) {
      if (!RollOnRow(row)) continue;
      (row >= 21 && row < 452 ? shown : outside) = true;
    }
  };
  // The change in g_frameTicks measures how long the roll lasted.
  const u32 before = g_frameTicks;
  ASSERT_EQ(ScrollStaffRoll(), 0);
  EXPECT_EQ(g_frameTicks - before, static_cast<u32>(kRollTicks)) << "428 + the picture's height";
  EXPECT_TRUE(shown);
  EXPECT_FALSE(outside) << "the roll stays inside rows 21..451";
}

TEST_F(EndingSceneTest, ShiftScrollsTwoPixelsAPassWithoutWaiting) {
  ASSERT_EQ(LoadEndingImages(), 0);
  platform.Press(plat::kKeyShift);
  ASSERT_EQ(PumpMessages(), 0);  // the key is down before the roll starts
  const int presents = platform.presents;
  const u64 slept = platform.slept;
  ASSERT_EQ(ScrollStaffRoll(), 0);
  // At two pixels a pass, 468 ticks take (468 + 1) / 2 = 234 presents, and sleep time stays
  // unchanged because no pass waits.
  EXPECT_EQ(platform.presents - presents, (kRollTicks + 1) / 2);
  EXPECT_EQ(platform.slept, slept);
}

TEST_F(EndingSceneTest, TheLastPicturesWaitsAreNotShortenedByKeys) {
  ASSERT_EQ(LoadEndingImages(), 0);
  // Enter is held throughout, yet the waits still add up to at least 3500 of sleep time.
  platform.Press(plat::kKeyEnter);
  const u64 slept = platform.slept;
  ASSERT_EQ(ShowLastEndingPicture(), 0);
  EXPECT_GE(platform.slept - slept, 3500u);
}

TEST_F(EndingSceneTest, EnterRollOnAndLeaveForTheBaseWithTheBattlesResults) {
  g_sceneHandover = SceneHandover{};
  // The last battle's hand-over (dungeon 3, floor 19, outcome 1) must reach the base unchanged.
  g_sceneHandover.entryCode = ENTRY_FROM_BATTLE;
  g_sceneHandover.dungeon = 3;
  g_sceneHandover.floor = 19;
  g_sceneHandover.outcome = 1;
  // Holding Shift during entry runs the roll fast, so the test finishes quickly.
  platform.Press(plat::kKeyShift);
  ASSERT_EQ(EnterEndingScene(0), 1);
  platform.Release(plat::kKeyShift);
  EXPECT_EQ(g_frameInterval, 62);
  // After the roll the draw task is the last picture's, not yet the base's entry.
  const TaskCallback idle = TaskAt(kTaskSceneDraw);
  ASSERT_NE(idle, nullptr);
  EXPECT_NE(idle, &EnterBaseScene);
  EXPECT_EQ(TaskAt(kTaskSceneInput), &HandleEndingInput);

  ResetInput();
  EXPECT_EQ(HandleEndingInput(0), 0) << "the last picture stays until a click or key";
  // Left, Right, Space, Enter and Esc each end the scene and queue EnterBaseScene; tasks are
  // removed each time so the check sees only this call's request.
  for (u16 key : {kInLeft, kInRight, kInSpace, kInEnter, kInEsc}) {
    g_tasks.RemoveAll();
    g_inputKeys = key;
    EXPECT_EQ(HandleEndingInput(0), 1) << key;
    EXPECT_EQ(TaskAt(kTaskSceneDraw), &EnterBaseScene) << key;
  }
  // The base receives the battle's entry code and outcome untouched.
  EXPECT_EQ(g_sceneHandover.entryCode, ENTRY_FROM_BATTLE);
  EXPECT_EQ(g_sceneHandover.outcome, 1);
}

}  // namespace
