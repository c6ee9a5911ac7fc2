// Game I's opening story: the keys that speed the roll up or skip it, the roll's edges fading into
// the dark, and its end handing over to the hero choice.
#include <gtest/gtest.h>

#include <vector>

#include "engine/input.h"
#include "engine/light_remap.h"
#include "engine/scene_counter.h"
#include "game/base/hero_choice.h"
#include "game/base/opening_story.h"
#include "tests/base/scene_fixture.h"

namespace {

constexpr int kRollHeight = 968;  // the roll's height: the skip's line counter less the 472 rows shown

class OpeningStoryTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    std::vector<TestFrame> story = {
        TestFrame{640, 480, std::vector<int>(640 * 480, 40), 0},
        TestFrame{8, 8, std::vector<int>(64, 41), 0},
        TestFrame{640, kRollHeight, std::vector<int>(640 * kRollHeight, 42), 0},
    };
    const std::vector<u8> bytes = BuildK12(story);
    WriteBytes(folder.path() / "data.qz7",
               ArchiveBytes(BuildTestArchive({{"Data\\story_curs.k12", PlainK12(3, 8, 8), 1},
                                              {"Data\\story.k12", std::string(bytes.begin(), bytes.end()), 1}})));
    ASSERT_EQ(LoadStoryResources(), 0);
    g_sceneCounter = 0;
  }
  void TearDown() override {
    g_inputKeys = 0;
    SceneTest::TearDown();
  }
};

TEST_F(OpeningStoryTest, KeysSpeedTheRollUpOrSkipIt) {
  struct Case {
    u16 keys;
    i32 after;  // the line counter after one input frame, from 100
  };
  const Case cases[] = {
      {0, 100},
      {kInLeft, 107},
      {kInSpace, 107},
      {kInEnter, 107},
      {kInRight, 131},
      {kInShift, 131},
      {kInLeft | kInRight, 107},  // the slower speed wins
      {kInEsc, kStorySkipLine},
      {kInEsc | kInCtrl, 100},  // Esc only alone
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    g_sceneCounter = 100;
    g_inputKeys = c.keys;
    EXPECT_EQ(OpeningScrollInput(0), 0);
    EXPECT_EQ(g_sceneCounter, c.after);
  }
}

TEST_F(OpeningStoryTest, TheRollRisesALineAFrameBetweenDarkEdges) {
  g_sceneCounter = 300;
  ASSERT_EQ(OpeningScrollFrame(0), 0);
  EXPECT_EQ(g_sceneCounter, 301);
  // The roll's top stands at row 476 - 300: the back buffer above, the roll below.
  EXPECT_EQ(g_screen.bits[175 * 640 + 320], 0);
  EXPECT_EQ(g_screen.bits[176 * 640 + 320], 42);
  // Once the roll fills the screen, its 16 rows at each edge go through the light tables, the
  // outermost the darkest; rows 0 to 3 and 476 to 479 keep the back buffer.
  g_sceneCounter = 600;
  ASSERT_EQ(OpeningScrollFrame(0), 0);
  const struct {
    int row, level;
  } rows[] = {{4, 15}, {19, 0}, {20, -1}, {460, -1}, {461, 0}, {475, 14}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.row);
    EXPECT_EQ(g_screen.bits[r.row * 640 + 320], r.level < 0 ? 42 : g_lightRemap[r.level][42]);
  }
  EXPECT_EQ(g_screen.bits[3 * 640 + 320], 0);
  EXPECT_EQ(g_screen.bits[476 * 640 + 320], 0);
}

TEST_F(OpeningStoryTest, EscEndsTheStoryOnTheSameFrameAndTheHeroChoiceFollows) {
  g_inputKeys = kInEsc;
  ASSERT_EQ(OpeningScrollInput(0), 0);
  g_inputKeys = 0;
  ASSERT_EQ(OpeningScrollFrame(0), 1);
  EXPECT_EQ(g_sceneCounter, 0);
  g_tasks.ApplyRequests();
  ASSERT_NE(g_tasks.FindById(kTaskSceneDraw), nullptr);
  EXPECT_EQ(g_tasks.FindById(kTaskSceneDraw)->callback.fn, &EnterHeroChoiceScene);
}

TEST_F(OpeningStoryTest, TheRollEndsAfterItsLastLineHasLeft) {
  g_sceneCounter = kRollHeight + 472 - 1;
  EXPECT_EQ(OpeningScrollFrame(0), 0);
  EXPECT_EQ(OpeningScrollFrame(0), 1);
}

}  // namespace
