// Crest training: the price checked at the crest list, the crest nobody can take, taking a crest
// and fusing two.
#include <gtest/gtest.h>

#include <vector>

#include "game/base/list_modes.h"
#include "tests/base/company_test_fixture.h"

namespace {

using company_test::CompanyTest;

class CrestTrainingTest : public CompanyTest {
 protected:
  void SetUp() override {
    CompanyTest::SetUp();
    Hire(2);
    g_listWindow.listMode = LIST_CREST_TRAINING;
    g_listWindow.step = 0;
  }
  static void Crests(u8 crest) {
    for (int u = 1; u <= 3; ++u) g_units[u].crest = crest;
  }
  // The listed unit that is unit `index`; -1 when it is not listed.
  static i32 RowOf(int index) {
    for (i32 r = 0; SortedListUnit(r) != nullptr; ++r) {
      if (SortedListUnit(r) == &g_units[index]) return r;
    }
    return -1;
  }
};

TEST_F(CrestTrainingTest, RefusedAtTheCrestList) {
  struct Case {
    i32 gold;
    u8 unitCrests;
    u16 message;
  } cases[] = {
      {149, 0, 3},   // one gold short: refused before a unit is chosen
      {5000, 2, 16},  // crest 2 requires crest 5: nobody can take crest 1
  };
  for (const Case& c : cases) {
    g_progress.gold = c.gold;
    Crests(c.unitCrests);
    g_listWindow.step = 0;
    asked.clear();
    EXPECT_EQ(BuyCrestTraining(0), 0);
    EXPECT_EQ(asked, std::vector<u16>{c.message});
    EXPECT_EQ(g_listWindow.step, 0);
    EXPECT_EQ(g_progress.gold, c.gold);
    EXPECT_EQ(g_units[2].crest, c.unitCrests);
  }
}

TEST_F(CrestTrainingTest, TakingAndFusing) {
  struct Case {
    u8 unitCrest;
    i32 crestRow;  // crest row + 1
    u8 crestAfter;
    u16 question;
  } cases[] = {
      {0, 2, 3, 8},   // a unit without a crest takes crest 3
      {1, 5, 10, 9},  // crest 1 with the crest it requires (6) fuses into 10
  };
  for (const Case& c : cases) {
    g_progress.gold = 1000;
    Crests(c.unitCrest);
    g_listWindow.listMode = LIST_CREST_TRAINING;
    g_listWindow.step = 0;
    ASSERT_EQ(BuyCrestTraining(c.crestRow), 0);
    ASSERT_EQ(g_listWindow.step, 1);
    const i32 row = RowOf(2);
    ASSERT_GE(row, 0);
    asked.clear();
    EXPECT_EQ(BuyCrestTraining(row), 0);
    EXPECT_EQ(asked, std::vector<u16>{c.question});
    EXPECT_EQ(g_units[2].crest, c.crestAfter);
    EXPECT_EQ(g_progress.gold, 850);
    // Back at the crest list.
    EXPECT_EQ(g_listWindow.listMode, LIST_CREST_TRAINING);
    EXPECT_EQ(g_listWindow.step, 0);
  }
}

}  // namespace
