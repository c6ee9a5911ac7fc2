// Hiring from the offers and dismissing: the price, the limit of 35 hired, the refusals and the
// hand-over to renaming.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "game/base/list_modes.h"
#include "game/base/name_text.h"
#include "game/state/company_counts.h"
#include "game/state/game_tables.h"
#include "tests/base/company_test_fixture.h"

namespace {

using company_test::CompanyTest;

class HireTest : public CompanyTest {
 protected:
  void SetUp() override {
    CompanyTest::SetUp();
    g_listWindow.listMode = LIST_HIRE;
    for (int i = 0; i < 3; ++i) Offer(i, static_cast<u16>(300 - 10 * i));
  }
};

TEST_F(HireTest, RefusalsChangeNothing) {
  struct Case {
    int hired;
    i32 gold;
    u16 message;
  } cases[] = {
      {35, 99999, 11},  // the 36th mercenary (37th member with the hero) whatever the gold
      {0, 299, 3},      // one gold short
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    Hire(c.hired);
    g_progress.gold = c.gold;
    asked.clear();
    EXPECT_EQ(HireRecruit(0), 0);
    EXPECT_EQ(asked, std::vector<u16>{c.message});
    EXPECT_EQ(g_progress.gold, c.gold);
    EXPECT_EQ(CountHiredMercenaries(), c.hired);
    EXPECT_EQ(CountRecruits(), 3);
  }
}

TEST_F(HireTest, AHirePaysTheOfferAndTakesItOffTheList) {
  struct Case {
    i32 row;
    int declineHire;
    i32 goldAfter;
    int hiredAfter;
    const char* firstOfferAfter;
    const char* unitTwo;
  } cases[] = {
      {1, 0, 10000 - 290, 1, "R0", "R1"},
      {0, 0, 10000 - 300, 1, "R1", "R0"},
      {0, 1, 10000, 0, "R0", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    Hire(0);
    for (int i = 0; i < 3; ++i) Offer(i, static_cast<u16>(300 - 10 * i));
    g_progress.gold = 10000;
    asked.clear();
    // Yes (or No) to the hire, then No to renaming.
    Answer({c.declineHire ? plat::kKeyEsc : plat::kKeyEnter, plat::kKeyEsc});
    EXPECT_EQ(HireRecruit(c.row), 0);
    EXPECT_EQ(g_progress.gold, c.goldAfter);
    EXPECT_EQ(CountHiredMercenaries(), c.hiredAfter);
    EXPECT_EQ(std::string(g_recruits[0].name), c.firstOfferAfter);
    EXPECT_EQ(CountRecruits(), 3 - c.hiredAfter);
    EXPECT_EQ(asked, c.declineHire ? std::vector<u16>{1} : std::vector<u16>({1, 2}));
    EXPECT_EQ(g_recruits[kRecruitCount - 1].name[0], 0);
    // The hired unit keeps the offer's name: the rename question was declined.
    EXPECT_EQ(std::string(g_units[2].name), c.unitTwo);
  }
}

TEST_F(HireTest, HiringTheLastOfferEmptiesTheList) {
  std::memset(g_recruits, 0, sizeof g_recruits);
  Offer(0, 100);
  Answer({plat::kKeyEnter, plat::kKeyEsc});
  EXPECT_EQ(HireRecruit(0), 0);
  EXPECT_EQ(CountRecruits(), 0);
  EXPECT_EQ(HireRecruit(0), 0);  // an empty row does nothing
  EXPECT_EQ(asked.size(), 2u);
}

TEST_F(HireTest, YesToRenamingHandsTheNameOverWithinTheEntryField) {
  Answer({plat::kKeyEnter, plat::kKeyEnter});
  EXPECT_EQ(HireRecruit(0), 1);
  EXPECT_EQ(g_sceneHandover.entryCode, ENTRY_RENAMED);
  EXPECT_EQ(g_sceneHandover.namedUnit, 2);
  EXPECT_EQ(std::string(g_sceneHandover.enteredName), "R0");
}

TEST_F(HireTest, RenamingCutsALongNameAtAWholeCharacter) {
  struct Case {
    std::string name;  // the unit's field, 19 bytes without a terminator at most
    std::string handed;
  } cases[] = {
      {"ABCDEFGHIJKLMNOPQRS", "ABCDEFGHIJKL"},
      {"ABCDEFGHIJK\x83\x41XYZ", "ABCDEFGHIJK"},  // a two-byte character across the 12-byte end
      {"\x83\x41\x83\x43", "\x83\x41\x83\x43"},
  };
  for (const Case& c : cases) {
    UnitRecord& u = g_units[3];
    u = UnitRecord{};
    std::memcpy(u.name, c.name.data(), std::min(c.name.size(), sizeof u.name));
    std::memset(g_sceneHandover.enteredName, 'x', sizeof g_sceneHandover.enteredName);
    ASSERT_EQ(StartRenaming(3), 0);
    EXPECT_EQ(std::string(g_sceneHandover.enteredName), c.handed);
    EXPECT_LE(std::strlen(g_sceneHandover.enteredName), kMaxNameBytes);
  }
}

TEST_F(HireTest, AStoryCharacterIsNeverOfferedRenaming) {
  std::snprintf(g_recruits[0].name, sizeof g_recruits[0].name, "%s", g_reservedNames[0]);
  Answer({plat::kKeyEnter});
  EXPECT_EQ(HireRecruit(0), 0);
  EXPECT_EQ(asked, std::vector<u16>{1});
  EXPECT_EQ(std::string(g_units[2].name), g_reservedNames[0]);
}

class DismissTest : public CompanyTest {
 protected:
  void SetUp() override {
    CompanyTest::SetUp();
    g_listWindow.listMode = LIST_DISMISS;
    Hire(2);
  }
};

TEST_F(DismissTest, AStoryCharacterStays) {
  std::snprintf(g_units[3].name, sizeof g_units[3].name, "%s", g_reservedNames[2]);
  BuildUnitList(kFirstHiredUnit, 0);
  const i32 row = SortedListUnit(0) == &g_units[3] ? 0 : 1;
  asked.clear();
  EXPECT_EQ(DismissUnit(row), 0);
  EXPECT_EQ(asked, std::vector<u16>{5});
  EXPECT_EQ(CountHiredMercenaries(), 2);
}

TEST_F(DismissTest, TheHeroAndStoryNamesStayAndOthersGo) {
  // The hero is listed among the dismissable units only if something lets him in; a knight-class
  // unit in the hired places stands for him.
  g_units[2].unitClass = CLASS_KNIGHT;
  BuildUnitList(kFirstHiredUnit, 0);
  const i32 knightRow = SortedListUnit(0) == &g_units[2] ? 0 : 1;
  asked.clear();
  EXPECT_EQ(DismissUnit(knightRow), 0);
  EXPECT_EQ(asked, std::vector<u16>{5});
  EXPECT_EQ(CountHiredMercenaries(), 2);

  const i32 otherRow = 1 - knightRow;
  asked.clear();
  Answer({plat::kKeyEsc});
  EXPECT_EQ(DismissUnit(otherRow), 0);
  EXPECT_EQ(CountHiredMercenaries(), 2);
  asked.clear();
  Answer({plat::kKeyEnter});
  EXPECT_EQ(DismissUnit(otherRow), 0);
  EXPECT_EQ(asked, std::vector<u16>{4});
  EXPECT_EQ(CountHiredMercenaries(), 1);
  EXPECT_EQ(CountListedUnits(), 1);
}

}  // namespace
