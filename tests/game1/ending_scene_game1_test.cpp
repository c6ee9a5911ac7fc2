// Game I's ending on the fake platform: the play-time text, the order of the pages and the roll with
// its leading picture, the waits that keys do not shorten, and the way back to the base.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input.h"
#include "engine/message_pump.h"
#include "game/base/base_scene.h"
#include "game/base/ending_scene.h"
#include "game/state/records.h"
#include "platform/fake/fake_platform.h"
#include "platform/keys.h"
#include "tests/base/ending_fixture.h"
#include "tests/engine/k12_builder.h"

namespace {

// The roll band's height. It adds to the 476 ticks the scroll takes, 516 in all.
constexpr int kStaffRollHeight = 40;
constexpr int kRollColour = 77;
constexpr int kPictureColour = 30;  // picture k is filled with colour 30 + k

// Picture 0 is a small corner tile, so it hides nothing in the middle; pictures 1..10 fill the
// screen, each with its own colour; picture 11, the roll, is a short band.
std::string EndingSheet() {
  // Every picture is a solid colour: 31..40 for pictures 1..10 and 77 for the roll. The bytes are
  // returned as a string for Start.
  std::vector<TestFrame> frames;
  for (int k = 0; k < 12; ++k) {
    const int w = k == 0 ? 8 : 640;
    const int h = k == 0 ? 8 : k == 11 ? kStaffRollHeight : 480;
    const int colour = k == 11 ? kRollColour : kPictureColour + k;
    frames.push_back(TestFrame{w, h, std::vector<int>(static_cast<std::size_t>(w * h), colour), 0});
  }
  const std::vector<u8> bytes = BuildK12(frames);
  return std::string(bytes.begin(), bytes.end());
}

// 3725 s is 1:02:05. The largest u32, 4294967295 s, is 1193046 h, 28 min and 15 s, so the hours
// are neither wrapped nor cut to two digits.
TEST(GameOneEndingText, PlayTimeIsHoursMinutesSeconds) {
  const struct {
    u32 seconds;
    const char* text;
  } kCases[] = {
      {0, "Play Time = 0:00:00s"},
      {59, "Play Time = 0:00:59s"},
      {3599, "Play Time = 0:59:59s"},
      {3725, "Play Time = 1:02:05s"},
      {360000, "Play Time = 100:00:00s"},
      {4294967295u, "Play Time = 1193046:28:15s"},
  };
  for (const auto& c : kCases) EXPECT_EQ(FormatPlayTime(c.seconds), c.text) << c.seconds;
}

class GameOneEndingTest : public EndingFixture {
 protected:
  void SetUp() override { Start("data.qz7", "Data\\", EndingSheet()); }

  // Reads one pixel of the 640-wide screen.
  int At(int x, int y) const { return screen[static_cast<std::size_t>(y) * 640 + x]; }
};

TEST_F(GameOneEndingTest, TheRollFollowsItsLeadingPictureInsideTheWindowAndLastsItsLength) {
  ASSERT_EQ(LoadEndingImages(), 0);
  int first = -1;
  bool outside = false;
  std::vector<int> middle;
  platform.onPresent = [&] {
    // Set only at the first present: 1 when picture 9 (colour 39) covers both rows 21 and 451 of
    // the centre column.
    if (first == -1) first = At(320, 21) == kPictureColour + 9 && At(320, 451) == kPictureColour + 9;
    // These rows lie just outside the window 21..451, so seeing the roll or picture 9 there marks
    // an overflow.
    for (int row : {0, 20, 452, 479})
      if (At(320, row) == kRollColour || At(320, row) == kPictureColour + 9) outside = true;
    // Logs each change of the centre pixel. The expected run is 39, then the roll's 77, then
    // picture 8's 38.
    if (middle.empty() || middle.back() != At(320, 240)) middle.push_back(At(320, 240));
  };
  const u32 before = g_frameTicks;
  ASSERT_EQ(ScrollStaffRoll(), 0);
  EXPECT_EQ(g_frameTicks - before, static_cast<u32>(476 + kStaffRollHeight)) << "from y 480 until the bottom passes row 4";
  EXPECT_EQ(first, 1) << "the leading picture fills the window at the start";
  EXPECT_FALSE(outside) << "both stay inside rows 21..451";
  EXPECT_EQ(middle, (std::vector<int>{kPictureColour + 9, kRollColour, kPictureColour + 8}))
      << "the roll comes right behind the leading picture, then the background shows";
}

// Two runs of the pages. The first, with no key, must show colours 31..39 in order. In the second,
// Enter is pressed at every sleep; the total sleep must still be at least 48000 ms and fall
// 1400..1600 ms short of the quiet run.
TEST_F(GameOneEndingTest, ThePagesComeInOrderAndKeysDoNotShortenTheirWaits) {
  ASSERT_EQ(LoadEndingImages(), 0);
  std::vector<int> seen;
  screen.Fill(0);
  platform.onPresent = [&] {
    const int colour = At(320, 240);  // the first presents may still show the cleared screen
    if (colour != 0 && (seen.empty() || seen.back() != colour)) seen.push_back(colour);
  };
  u64 slept = platform.slept;
  ASSERT_EQ(PlayEndingPages(), 0);
  const u64 quiet = platform.slept - slept;
  std::vector<int> pages;
  for (int k = 1; k <= 9; ++k) pages.push_back(kPictureColour + k);
  EXPECT_EQ(seen, pages);

  platform.onSleep = [this] { platform.Press(plat::kKeyEnter); };  // the key is struck all along
  slept = platform.slept;
  ASSERT_EQ(PlayEndingPages(), 0);
  const u64 pressed = platform.slept - slept;
  EXPECT_GE(pressed, 48000u) << "the pause, the pages' 1500 ms and their own waits";
  EXPECT_GE(quiet - pressed, 1400u) << "only the last 1500 ms end on a key";
  EXPECT_LE(quiet - pressed, 1600u);
}

// The hand-over says the scene was entered from a battle in dungeon 2 with outcome 1, and 3725 s
// of play time. After the scene, picture 10 stays on screen and the play time changes some pixel
// in the 240 x 30 box at rows 410..439. A space key then hands over to the base with the entry
// code and outcome kept.
TEST_F(GameOneEndingTest, EnterPlaysThroughToThePlayTimeAndLeavesForTheBaseWithTheBattlesResults) {
  g_sceneHandover = SceneHandover{};
  g_sceneHandover.entryCode = ENTRY_FROM_BATTLE;
  g_sceneHandover.dungeon = 2;
  g_sceneHandover.outcome = 1;
  g_progress.playSeconds = 3725;
  g_playTimeAnchor = 0;
  ASSERT_EQ(EnterEndingScene(0), 1);
  EXPECT_EQ(g_frameInterval, 62);
  EXPECT_EQ(At(320, 240), kPictureColour + 10) << "the last picture stays on the screen";
  bool written = false;
  for (int y = 410; y < 440 && !written; ++y)
    for (int x = 0; x < 240 && !written; ++x) written = At(x, y) != kPictureColour + 10;
  EXPECT_TRUE(written) << "the play time is written at (64, 422)";
  const TaskCallback idle = TaskAt(kTaskSceneDraw);
  ASSERT_NE(idle, nullptr);
  EXPECT_NE(idle, &EnterBaseScene);
  EXPECT_EQ(TaskAt(kTaskSceneInput), &HandleEndingInput);

  ResetInput();
  EXPECT_EQ(HandleEndingInput(0), 0) << "the last picture stays until a click or key";
  g_inputKeys = kInSpace;
  EXPECT_EQ(HandleEndingInput(0), 1);
  EXPECT_EQ(TaskAt(kTaskSceneDraw), &EnterBaseScene);
  EXPECT_EQ(g_sceneHandover.entryCode, ENTRY_FROM_BATTLE);
  EXPECT_EQ(g_sceneHandover.outcome, 1);
}

}  // namespace
