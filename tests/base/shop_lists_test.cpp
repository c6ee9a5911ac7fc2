// The shop, selling, the armoury's price order and the equipment exchange.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <vector>

#include "game/base/list_modes.h"
#include "game/base/menu_bar.h"
#include "game/state/armoury.h"
#include "game/state/company_counts.h"
#include "tests/base/company_test_fixture.h"

namespace {

using company_test::CompanyTest;

TEST(ShopPrices, SellingGivesHalfAndGoldStopsAtTheCap) {
  struct Case {
    u16 price;
    i32 gold;
    i32 after;
  } cases[] = {{99, 0, 49}, {1, 100, 100}, {600, 5000, 5300}, {65535, 0, 32767}, {500, 99990, 99999}, {0, 99999, 99999}};
  for (const Case& c : cases) EXPECT_EQ(AddGold(c.gold, SellPrice(c.price)), c.after) << c.price << " " << c.gold;
}

// The shop starts with two weapons, priced 500 at place 0 and 200 at place 1.
class ShopTest : public CompanyTest {
 protected:
  void SetUp() override {
    CompanyTest::SetUp();
    std::memset(g_shopWeapons, 0, sizeof g_shopWeapons);
    Stock(0, 500);
    Stock(1, 200);
    g_listWindow.listMode = LIST_SHOP;
  }
  // A price of -1 leaves its place zeroed, which makes an empty place inside the armoury.
  static void Prices(std::initializer_list<int> prices) {
    std::memset(g_armoury, 0, sizeof g_armoury);
    int place = 0;
    for (const int p : prices) {
      if (p >= 0) {
        CreateWeapon(&g_armoury[place], 3, 0, 1);
        g_armoury[place].price = static_cast<u16>(p);
      }
      ++place;
    }
  }
  static std::vector<int> ArmouryPrices() {
    std::vector<int> out;
    // Only the places up to CountArmoury are read, so any weapon behind the first empty place is
    // not listed.
    for (int i = 0; i < CountArmoury(); ++i) out.push_back(g_armoury[i].price);
    return out;
  }
};

TEST_F(ShopTest, RefusalsChangeNothing) {
  struct Case {
    int stored;
    i32 gold;
    u16 message;
  } cases[] = {{36, 99999, 12}, {35, 499, 3}};
  for (const Case& c : cases) {
    FillArmoury(c.stored);
    g_progress.gold = c.gold;
    asked.clear();
    EXPECT_EQ(BuyWeapon(0), 0);
    EXPECT_EQ(asked, std::vector<u16>{c.message});
    EXPECT_EQ(CountArmoury(), c.stored);
    EXPECT_EQ(g_progress.gold, c.gold);
    EXPECT_EQ(CountShopWeapons(), 2);
  }
}

TEST_F(ShopTest, BuyingAndSellingBack) {
  FillArmoury(35);
  for (int i = 0; i < 35; ++i) g_armoury[i].price = 1000;
  g_progress.gold = 1000;
  // Buying place 0 costs 500 and stores the weapon at place 35; the shop's 200 weapon moves up to
  // place 0 and the last shop place is emptied.
  EXPECT_EQ(BuyWeapon(0), 0);
  EXPECT_EQ(g_progress.gold, 500);
  EXPECT_EQ(CountArmoury(), 36);
  EXPECT_EQ(g_armoury[35].price, 500);
  EXPECT_EQ(CountShopWeapons(), 1);
  EXPECT_EQ(g_shopWeapons[0].price, 200);
  EXPECT_EQ(g_shopWeapons[kShopWeaponCount - 1].name[0], 0);

  // Full at 36: the next purchase is refused until one is sold.
  asked.clear();
  EXPECT_EQ(BuyWeapon(0), 0);
  EXPECT_EQ(asked, std::vector<u16>{12});
  g_listWindow.listMode = LIST_SELL;
  // Sorted by price from highest, the 35 weapons at 1000 come first and the 500 weapon is last, at
  // place 35.
  SortArmouryByPrice();
  g_listWindow.page = 2;  // places 24..35: the cheap weapon is last
  // At 12 rows a page, row 11 of page 2 is place 35; selling it gives half of 500, so 500 + 250 =
  // 750.
  EXPECT_EQ(SellWeapon(11), 0);
  EXPECT_EQ(g_progress.gold, 750);
  EXPECT_EQ(CountArmoury(), 35);
  g_listWindow.listMode = LIST_SHOP;
  g_listWindow.page = 0;
  // Buying the 200 weapon now at shop place 0 brings the gold from 750 to 550.
  EXPECT_EQ(BuyWeapon(0), 0);
  EXPECT_EQ(g_progress.gold, 550);
  EXPECT_EQ(CountArmoury(), 36);
}

TEST_F(ShopTest, BuyingTheLastWeaponEmptiesTheShop) {
  std::memset(g_shopWeapons, 0, sizeof g_shopWeapons);
  Stock(0, 10);
  EXPECT_EQ(BuyWeapon(0), 0);
  EXPECT_EQ(CountShopWeapons(), 0);
  asked.clear();
  // Buying from an empty shop returns 0 and asks nothing.
  EXPECT_EQ(BuyWeapon(0), 0);
  EXPECT_TRUE(asked.empty());
}

TEST_F(ShopTest, ThePriceOrderCoversEveryStoredWeaponAcrossHoles) {
  struct Case {
    std::initializer_list<int> prices;  // -1 an emptied place
    std::vector<int> sorted;
  } cases[] = {
      {{100, -1, 300, 200}, {300, 200, 100}},
      {{-1, -1, 5}, {5}},
      {{50, 50, 70, -1, -1, 70, 10}, {70, 70, 50, 50, 10}},
      {{}, {}},
  };
  // The sort is from highest price to lowest and closes the holes, so the emptied places drop out
  // of the list.
  for (const Case& c : cases) {
    Prices(c.prices);
    SortArmouryByPrice();
    EXPECT_EQ(ArmouryPrices(), c.sorted);
    // Nothing is left behind the first empty place.
    for (int i = CountArmoury(); i < kArmouryPlaces; ++i) EXPECT_EQ(g_armoury[i].name[0], 0) << i;
  }
}

TEST_F(ShopTest, EqualPricesKeepTheirOrder) {
  Prices({40, 40, 90});
  g_armoury[0].attack = 1;
  g_armoury[1].attack = 2;
  SortArmouryByPrice();
  EXPECT_EQ(g_armoury[0].price, 90);
  // Attack values mark the two weapons priced 40, and they come out in the order they went in.
  EXPECT_EQ(g_armoury[1].attack, 1);
  EXPECT_EQ(g_armoury[2].attack, 2);
}

class ExchangeTest : public CompanyTest {
 protected:
  void SetUp() override {
    CompanyTest::SetUp();
    // One unit is hired, and the armoury holds three weapons priced 300, 200 and 100 at places 0
    // to 2.
    Hire(2);
    g_listWindow.listMode = LIST_EXCHANGE;
    FillArmoury(3);
    for (int i = 0; i < 3; ++i) g_armoury[i].price = static_cast<u16>(300 - 100 * i);
  }
};

TEST_F(ExchangeTest, TheUnitTakesThePickedWeaponAndItsOwnStaysPicked) {
  const WeaponRecord picked = g_armoury[1];
  // The first call, at step 0, only picks armoury row 1; the second call, with unit row 0, makes
  // the swap.
  EXPECT_EQ(ExchangeWeapon(1), 0);
  ASSERT_EQ(g_listWindow.step, 1);
  ASSERT_EQ(g_listWindow.pick, 1);
  UnitRecord* unit = SortedListUnit(0);
  ASSERT_NE(unit, nullptr);
  const WeaponRecord former = unit->weapon;
  EXPECT_EQ(ExchangeWeapon(0), 0);
  EXPECT_EQ(unit->weapon.uniqueId, picked.uniqueId);
  // The picked place now holds the unit's former weapon and stays picked (step 1, pick 1), so the
  // next swap can follow at once.
  EXPECT_EQ(g_armoury[1].uniqueId, former.uniqueId);
  EXPECT_EQ(g_listWindow.step, 1);
  EXPECT_EQ(g_listWindow.pick, 1);
  EXPECT_EQ(CountArmoury(), 3);
}

// The help page that follows an exchange of two weapons already has the new FORCE in the header, and
// the list keeps its page tab.
TEST_F(ExchangeTest, TheHelpPageAfterAnExchangeShowsTheNewForceAndThePageTab) {
  ASSERT_EQ(ExchangeWeapon(1), 0);
  // The force is zeroed so that the value seen on the help page must have been worked out again by
  // the exchange.
  g_progress.totalForce = 0;
  g_listWindow.pageFlag = 1;
  bool seen = false;
  u32 forceShown = 0;
  u8 pageFlagShown = 0;
  // The fixture's sleep handler is kept and still called. The wrapper records the force and page
  // flag at the first sleep during which the help page is showing, which happens inside
  // ExchangeWeapon(0).
  const std::function<void()> step = platform.onSleep;
  platform.onSleep = [&] {
    if (g_listWindow.helpShowing && !seen) {
      seen = true;
      forceShown = g_progress.totalForce;
      pageFlagShown = g_listWindow.pageFlag;
    }
    step();
  };
  ASSERT_EQ(ExchangeWeapon(0), 0);
  ASSERT_TRUE(seen) << "both sides held a weapon: the help page shows";
  EXPECT_EQ(forceShown, SumPlayerForce());
  EXPECT_NE(forceShown, 0u);
  EXPECT_EQ(pageFlagShown, 1);
}

TEST_F(ExchangeTest, LeavingByAnyPathClosesTheHoleOfAnUnarmedUnit) {
  // Both ways out are tried: closing the list window, and the menu command LIST_SHOP + 26.
  for (const int closeWindow : {0, 1}) {
    FillArmoury(3);
    g_listWindow.listMode = LIST_EXCHANGE;
    g_listWindow.step = 0;
    UnitRecord& unit = g_units[2];
    // A default WeaponRecord leaves unit 2 unarmed.
    unit.weapon = WeaponRecord{};
    EXPECT_EQ(ExchangeWeapon(0), 0);
    // The unarmed unit takes place 0's weapon and leaves the place empty.
    UnitRecord* listed = nullptr;
    i32 row = 0;
    // The rows are walked until the list reaches unit 2, since its row depends on the sort.
    for (; (listed = SortedListUnit(row)) != nullptr && listed != &unit; ++row) {
    }
    ASSERT_EQ(listed, &unit);
    EXPECT_EQ(ExchangeWeapon(row), 0);
    EXPECT_EQ(g_armoury[0].name[0], 0);
    if (closeWindow) {
      CloseListWindow();
    } else {
      EXPECT_EQ(HandleMenuCommand(LIST_SHOP + 26, 1, 0), 0);
    }
    // Whichever way the window is left, the hole at place 0 is closed, leaving two weapons.
    EXPECT_EQ(CountArmoury(), 2) << closeWindow;
  }
}

}  // namespace
