// The trade lists, the checks a trade must pass and the trade itself on the company's records.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "game/state/armoury.h"
#include "game/state/company_counts.h"
#include "game/state/unit_slots.h"
#include "game/trade/trade_block.h"
#include "game/trade/trade_record_checks.h"
#include "tests/state/state_fixture.h"

namespace {

// Appends n in decimal to the prefix; for example, ("W", 3) gives "W3".
std::string Numbered(const std::string& prefix, int n) {
  std::string text(prefix);
  text.append(std::to_string(n));
  return text;
}

// The name is cut one byte short of the field so it always keeps its terminator. The uniqueId lets
// two weapons with the same name be told apart.
WeaponRecord Weapon(const std::string& name, u32 id) {
  WeaponRecord w{};
  std::strncpy(w.name, name.c_str(), sizeof w.name - 1);
  w.kind = 1;
  w.price = 100;
  w.uniqueId = id;
  return w;
}

// Team -1 is what ExecuteTradeOnRecords is expected to leave on every hired unit, so kept and
// received mercenaries start out alike.
UnitRecord Mercenary(const std::string& name, u32 id) {
  UnitRecord u{};
  std::strncpy(u.name, name.c_str(), sizeof u.name - 1);
  u.unitClass = 1;
  u.portrait = 2;
  u.spriteSet = 3;
  u.hp = 200;
  u.team = -1;
  u.uniqueId = id;
  return u;
}

class TradeBlockTest : public StateTest {
 protected:
  // Clears the armoury, every hired slot kFirstHiredUnit..kLastPlayerUnit and the trade block.
  // Each Company call then starts from an empty company, and looping tests call SetUp again for
  // each row.
  void SetUp() override {
    StateTest::SetUp();
    std::memset(g_armoury, 0, sizeof g_armoury);
    for (int i = kFirstHiredUnit; i <= kLastPlayerUnit; ++i) std::memset(&g_units[i], 0, sizeof g_units[i]);
    ClearTradeBlock();
  }
  // A company with `weapons` armoury weapons (W1..) and `mercenaries` hired units (M1..).
  static void Company(const std::string& prefix, int weapons, int mercenaries) {
    // Kept weapons get ids 1000.., kept mercenaries 2000.., and received records use 3000 and
    // above. Only the conflict tests reuse a kept record on purpose.
    for (int i = 0; i < weapons; ++i) PutInArmoury(i, Weapon(Numbered(prefix + "W", i + 1), 1000 + i));
    for (int i = 0; i < mercenaries; ++i) g_units[kFirstHiredUnit + i] = Mercenary(Numbered(prefix + "M", i + 1), 2000 + i);
  }
  static std::vector<std::string> ArmouryNames() {
    std::vector<std::string> names;
    // Stops at the first unnamed place, like CountArmoury, so it lists only the leading run of
    // weapons.
    for (int i = 0; i < kArmouryPlaces && IsNamed(g_armoury[i]); ++i) names.push_back(g_armoury[i].name);
    return names;
  }
  // Unlike ArmouryNames, this skips unnamed slots and goes on, so mercenaries after a gap are
  // still listed.
  static std::vector<std::string> HiredNames() {
    std::vector<std::string> names;
    for (int i = kFirstHiredUnit; i <= kLastPlayerUnit; ++i) {
      if (IsNamed(g_units[i])) names.push_back(g_units[i].name);
    }
    return names;
  }
};

}  // namespace

// GetNthArmourySlot turns a 1-based count of occupied places into a place index and gives -1 for 0
// or past the last one. An offered weapon keeps its list number, and the places not offered are
// not renumbered.
TEST_F(TradeBlockTest, ListNumbersCountOccupiedPlacesAndNoneIsMinusOne) {
  Company("", 6, 0);
  EXPECT_EQ(GetNthArmourySlot(1), 0);  // place 0 is a place
  EXPECT_EQ(GetNthArmourySlot(6), 5);
  EXPECT_EQ(GetNthArmourySlot(7), -1);
  EXPECT_EQ(GetNthArmourySlot(0), -1);
  ASSERT_TRUE(AddWeaponToGiveBlock(GetNthArmourySlot(2)));
  ASSERT_TRUE(AddWeaponToGiveBlock(GetNthArmourySlot(5)));
  EXPECT_FALSE(AddWeaponToGiveBlock(GetNthArmourySlot(5)));  // already offered
  EXPECT_EQ(g_tradeBlock.give[0].listNumber, 2);
  EXPECT_EQ(g_tradeBlock.give[1].listNumber, 5);
  // The rest keep their numbers: 1, 3, 4 and 6.
  EXPECT_EQ(ArmouryListNumber(0), 1);
  EXPECT_EQ(ArmouryListNumber(2), 3);
  EXPECT_EQ(ArmouryListNumber(5), 6);
}

// The receive list holds four entries, units and weapons mixed. A repeated unit name, a repeated
// weapon record, or a second weapon under a number already used is rejected.
TEST_F(TradeBlockTest, ReceiveListsHoldFourAndNoDuplicates) {
  EXPECT_TRUE(ReceiveUnitEntry(Mercenary("A", 1)));
  EXPECT_FALSE(ReceiveUnitEntry(Mercenary("A", 2)));  // the same name again
  EXPECT_TRUE(ReceiveWeaponEntry(3, Weapon("X", 5)));
  EXPECT_FALSE(ReceiveWeaponEntry(4, Weapon("X", 5)));  // the same weapon under another number
  EXPECT_FALSE(ReceiveWeaponEntry(3, Weapon("Y", 6)));  // another weapon under the same number
  EXPECT_TRUE(ReceiveWeaponEntry(4, Weapon("Y", 6)));
  EXPECT_TRUE(ReceiveUnitEntry(Mercenary("B", 3)));
  EXPECT_FALSE(ReceiveUnitEntry(Mercenary("C", 4)));  // a fifth offer
  EXPECT_EQ(g_tradeBlock.receiveCount, 4);
  // Removing an entry moves the later ones down. The weapon received second becomes receive[0],
  // and the emptied last place reads TRADE_EMPTY.
  RemoveTradeEntry(false, FindUnitEntry(g_tradeBlock.receive, g_tradeBlock.receiveCount, "A"));
  EXPECT_EQ(g_tradeBlock.receiveCount, 3);
  EXPECT_EQ(g_tradeBlock.receive[0].kind, TRADE_WEAPON);
  EXPECT_EQ(g_tradeBlock.receive[3].kind, TRADE_EMPTY);
}

// The rows set the weapon edge after the trade: 36 − 1 + 2 = 37 is refused, while 36 − 2 + 2 and
// 35 + 1 pass. For mercenaries, 35 − 1 + 1 passes, while 35 + 1 and 34 + 2 are refused.
TEST_F(TradeBlockTest, LimitsOfATrade) {
  struct Row {
    int armoury, hired, giveWeapons, giveUnits, receiveWeapons, receiveUnits;
    TradeRefusal expected;
  };
  const Row rows[] = {
      {36, 0, 1, 0, 2, 0, TradeRefusal::Weapons},
      {36, 0, 2, 0, 2, 0, TradeRefusal::None},
      {35, 0, 0, 0, 1, 0, TradeRefusal::None},
      {35, 35, 0, 1, 0, 1, TradeRefusal::None},
      {0, 35, 0, 0, 0, 1, TradeRefusal::Mercenaries},
      {0, 34, 1, 0, 0, 2, TradeRefusal::Mercenaries},
  };
  for (const Row& row : rows) {
    SetUp();
    Company("", row.armoury, row.hired);
    for (int i = 0; i < row.giveWeapons; ++i) AddWeaponToGiveBlock(i);
    for (int i = 0; i < row.giveUnits; ++i) AddMercenaryToGiveBlock(kFirstHiredUnit + i);
    for (int i = 0; i < row.receiveWeapons; ++i) ReceiveWeaponEntry(static_cast<u8>(i + 1), Weapon(Numbered("R", i), 5000 + i));
    for (int i = 0; i < row.receiveUnits; ++i) ReceiveUnitEntry(Mercenary(Numbered("N", i), 6000 + i));
    EXPECT_EQ(CheckTradeLimits(), row.expected) << row.armoury << " " << row.hired;
  }
}

TEST_F(TradeBlockTest, NameAndWeaponConflicts) {
  // A received name equal to a kept mercenary's is refused until that mercenary is offered in the
  // same trade, and a received weapon equal to a kept armoury weapon works the same way. A weapon
  // carried by a received unit and the hero's equipped weapon are checked too. A duplicate name
  // written straight into the block is still caught by CheckTradeLimits, not just by
  // ReceiveUnitEntry.
  Company("", 2, 2);
  ReceiveUnitEntry(Mercenary("M1", 7000));
  EXPECT_EQ(CheckTradeLimits(), TradeRefusal::SameName);
  AddMercenaryToGiveBlock(kFirstHiredUnit);  // the kept M1 goes away in the same trade
  EXPECT_EQ(CheckTradeLimits(), TradeRefusal::None);

  ClearTradeBlock();
  ReceiveWeaponEntry(1, g_armoury[1]);
  EXPECT_EQ(CheckTradeLimits(), TradeRefusal::SameWeapon);
  AddWeaponToGiveBlock(1);
  EXPECT_EQ(CheckTradeLimits(), TradeRefusal::None);

  ClearTradeBlock();
  UnitRecord armed = Mercenary("Z", 7001);
  armed.weapon = g_armoury[0];
  ReceiveUnitEntry(armed);
  EXPECT_EQ(CheckTradeLimits(), TradeRefusal::SameWeapon);

  ClearTradeBlock();
  std::strcpy(g_units[kHeroUnit].name, "Hero");
  g_units[kHeroUnit].weapon = Weapon("HeroBlade", 42);
  ReceiveWeaponEntry(1, Weapon("HeroBlade", 42));
  EXPECT_EQ(CheckTradeLimits(), TradeRefusal::SameWeapon);

  ClearTradeBlock();
  ReceiveUnitEntry(Mercenary("Q", 1));
  ReceiveUnitEntry(Mercenary("P", 2));
  std::strcpy(g_tradeBlock.receive[1].unit.name, "Q");  // slipped past the list's own check
  EXPECT_EQ(CheckTradeLimits(), TradeRefusal::SameName);
}

// Plays both partners on the same globals. The first pass records what each side offers, and the
// second rebuilds each side and feeds it the other's offers as received. Kept weapons must stay in
// order with arrivals after them in receive order, while mercenaries are compared sorted because
// their slots are not checked.
TEST_F(TradeBlockTest, ExecuteTradeOnBothSides) {
  // What each side gives: weapon list numbers and mercenary places (from 2).
  struct Side {
    int weapons, mercenaries;
    std::vector<int> giveNumbers;
    std::vector<int> giveUnits;
  };
  struct Row {
    Side a, b;
  };
  const Row rows[] = {
      {{6, 0, {2, 5}, {}}, {3, 1, {}, {2}}},
      {{1, 2, {1}, {3}}, {0, 1, {}, {2}}},
      {{4, 3, {}, {2, 3, 4}}, {2, 0, {1, 2}, {}}},
  };
  for (const Row& row : rows) {
    // The records each side gives, as they travel.
    std::vector<TradeEntry> given[2];
    for (int s = 0; s < 2; ++s) {
      const Side& side = s == 0 ? row.a : row.b;
      SetUp();
      Company(s == 0 ? "a" : "b", side.weapons, side.mercenaries);
      for (int n : side.giveNumbers) AddWeaponToGiveBlock(GetNthArmourySlot(n));
      for (int u : side.giveUnits) AddMercenaryToGiveBlock(u);
      // Copying the offers out keeps them past the next SetUp, which clears the trade block.
      given[s].assign(g_tradeBlock.give, g_tradeBlock.give + g_tradeBlock.giveCount);
    }
    for (int s = 0; s < 2; ++s) {
      const Side& side = s == 0 ? row.a : row.b;
      const std::string prefix = s == 0 ? "a" : "b";
      SetUp();
      Company(prefix, side.weapons, side.mercenaries);
      std::vector<std::string> weapons = ArmouryNames(), units = HiredNames();
      for (int n : side.giveNumbers) AddWeaponToGiveBlock(GetNthArmourySlot(n));
      for (int u : side.giveUnits) AddMercenaryToGiveBlock(u);
      for (const TradeEntry& e : given[1 - s]) {
        if (e.kind == TRADE_WEAPON) ReceiveWeaponEntry(e.listNumber, e.weapon);
        if (e.kind == TRADE_UNIT) ReceiveUnitEntry(e.unit);
      }
      // Expected: what was kept, in its order, then what came, in receive order.
      std::vector<std::string> keptWeapons, keptUnits;
      for (std::size_t i = 0; i < weapons.size(); ++i) {
        // The index into weapons equals the armoury place, because Company fills from place 0 and
        // ArmouryNames lists the leading run.
        if (!IsPlaceGiven(static_cast<int>(i))) keptWeapons.push_back(weapons[i]);
      }
      for (int u = kFirstHiredUnit; u <= kLastPlayerUnit; ++u) {
        if (IsNamed(g_units[u]) && !IsUnitGiven(u)) keptUnits.push_back(g_units[u].name);
      }
      for (const TradeEntry& e : given[1 - s]) {
        if (e.kind == TRADE_WEAPON) keptWeapons.push_back(e.weapon.name);
        if (e.kind == TRADE_UNIT) keptUnits.push_back(e.unit.name);
      }
      const u32 trades = g_progress.trades;
      ASSERT_EQ(CheckTradeLimits(), TradeRefusal::None);
      ExecuteTradeOnRecords();
      EXPECT_EQ(ArmouryNames(), keptWeapons) << prefix;
      std::vector<std::string> hired = HiredNames();
      std::sort(hired.begin(), hired.end());
      std::sort(keptUnits.begin(), keptUnits.end());
      EXPECT_EQ(hired, keptUnits) << prefix;
      // After the trade the counter has gone up by one, the block is emptied and every hired unit
      // carries team -1.
      EXPECT_EQ(g_progress.trades, trades + 1);
      EXPECT_EQ(g_tradeBlock.giveCount + g_tradeBlock.receiveCount, 0);
      for (int u = kFirstHiredUnit; u <= kLastPlayerUnit; ++u) {
        if (IsNamed(g_units[u])) {
          EXPECT_EQ(g_units[u].team, -1) << g_units[u].name;
        }
      }
    }
  }
}

TEST_F(TradeBlockTest, TheTradeCountSaturatesAndUnitsNeverLeaveTheTable) {
  Company("", 0, 35);
  // With 36 mercenaries filling every hired place, the received one has nowhere to go. It is named
  // in refused rather than written into kFirstSpawnedUnit, the slot after the last player unit.
  g_units[kLastPlayerUnit] = Mercenary("Last", 3000);  // every place 2..37 taken
  ReceiveUnitEntry(Mercenary("Extra", 3001));
  // At this value the counter is not advanced, which the next check confirms.
  g_progress.trades = 2147483646;
  EXPECT_EQ(ExecuteTradeOnRecords().refused, std::vector<std::string>{"Extra"});
  EXPECT_EQ(g_progress.trades, 2147483646u);
  EXPECT_FALSE(IsNamed(g_units[kFirstSpawnedUnit]));
  EXPECT_EQ(CountHiredMercenaries(), 36);
}

// What a partner's crossing offers bring, unchecked (the requesting side carries out whatever its
// request is confirmed with): a taken name gives way to a free one within the field, and what finds
// no place is named; everything else arrives as it came.
TEST_F(TradeBlockTest, WhatArrivesUncheckedFindsAFreeNameOrIsNamedAsRefused) {
  // Nine and eight katakana (18 and 16 bytes), and a letter in front of the eight (17 bytes).
  const std::string kana9 = "\x83\x41\x83\x43\x83\x45\x83\x47\x83\x49\x83\x4A\x83\x4C\x83\x4E\x83\x50";
  const std::string kana8 = "\x83\x41\x83\x43\x83\x45\x83\x47\x83\x49\x83\x4A\x83\x4C\x83\x4E";
  const std::string zKana8 = "Z\x83\x41\x83\x43\x83\x45\x83\x47\x83\x49\x83\x4A\x83\x4C\x83\x4E";
  struct Row {
    const char* what;
    int weapons, hired;
    std::vector<std::string> kept;      // more hired mercenaries
    std::vector<std::string> received;  // mercenaries, in receive order
    int receivedWeapons;
    std::vector<std::pair<std::string, std::string>> renamed;
    std::vector<std::string> refused;
  };
  // A clashing name gets a digit appended, counting from 2 and skipping names that are kept or
  // still to arrive, so M1 beside M12 and M13 becomes M14. When the field is full, the digit
  // replaces the last byte, or the whole last two-byte character.
  const Row rows[] = {
      {"no clash", 1, 0, {}, {"DELTA"}, 0, {}, {}},
      {"the hero's name", 1, 0, {}, {"Hero"}, 0, {{"Hero", "Hero2"}}, {}},
      {"the next number is taken", 1, 0, {"M1", "M12", "M13"}, {"M1"}, 0, {{"M1", "M14"}}, {}},
      {"a later arrival's name stays free", 1, 0, {"A"}, {"A", "A2"}, 0, {{"A", "A3"}}, {}},
      {"no room behind the name", 1, 0, {"ABCDEFGHIJKLMNOPQR"}, {"ABCDEFGHIJKLMNOPQR"}, 0,
       {{"ABCDEFGHIJKLMNOPQR", "ABCDEFGHIJKLMNOPQ2"}}, {}},
      {"a two-byte character gives way", 1, 0, {kana9}, {kana9}, 0, {{kana9, kana8 + "2"}}, {}},
      {"one byte free", 1, 0, {zKana8}, {zKana8}, 0, {{zKana8, zKana8 + "2"}}, {}},
      {"a company of 35 gets four", 1, 35, {}, {"E1", "E2", "E3", "E4"}, 0, {}, {"E2", "E3", "E4"}},
      {"a full armoury", 47, 0, {}, {}, 2, {}, {"R2"}},
  };
  // ExecuteTradeOnRecords is called without CheckTradeLimits, so these rows reach past limits that
  // check would refuse.
  for (const Row& row : rows) {
    SetUp();
    std::strcpy(g_units[kHeroUnit].name, "Hero");
    Company("", row.weapons, row.hired);
    for (std::size_t i = 0; i < row.kept.size(); ++i) {
      // Extra kept mercenaries go in the places right after the ones Company made.
      g_units[kFirstHiredUnit + row.hired + static_cast<int>(i)] = Mercenary(row.kept[i], 2500 + static_cast<u32>(i));
    }
    for (std::size_t i = 0; i < row.received.size(); ++i) {
      // The receive list takes a name that clashes with the company; only ExecuteTradeOnRecords
      // resolves it.
      ASSERT_TRUE(ReceiveUnitEntry(Mercenary(row.received[i], 3000 + static_cast<u32>(i)))) << row.what;
    }
    for (int i = 0; i < row.receivedWeapons; ++i) ReceiveWeaponEntry(static_cast<u8>(i + 1), Weapon(Numbered("R", i + 1), 5000 + i));
    const std::vector<std::string> before = HiredNames();
    const TradeArrivals arrivals = ExecuteTradeOnRecords();
    EXPECT_EQ(arrivals.renamed, row.renamed) << row.what;
    EXPECT_EQ(arrivals.refused, row.refused) << row.what;
    // Every unit valid and named apart, the received ones behind the kept ones.
    std::vector<std::string> names = HiredNames();
    for (int u = kFirstHiredUnit; u <= kLastPlayerUnit; ++u) {
      if (IsNamed(g_units[u])) {
        EXPECT_TRUE(IsValidTradedUnit(g_units[u])) << row.what << " " << g_units[u].name;
      }
    }
    names.push_back("Hero");
    std::sort(names.begin(), names.end());
    // On the sorted names, adjacent_find finds any two equal neighbours, so any duplicate, the
    // hero's name included, fails the check.
    EXPECT_EQ(std::adjacent_find(names.begin(), names.end()), names.end()) << row.what;
    // Weapons and mercenaries together must grow by exactly what was received minus what was
    // refused. For the full armoury row that is 0 + 2 − 1 = 1.
    const std::size_t stored = row.received.size() + static_cast<std::size_t>(row.receivedWeapons) - row.refused.size();
    EXPECT_EQ(HiredNames().size() + static_cast<std::size_t>(CountArmoury()),
              before.size() + static_cast<std::size_t>(row.weapons) + stored)
        << row.what;
  }
}

TEST_F(TradeBlockTest, ARequestCountsTheOffersItHadAndIsCheckedAgainstThoseSent) {
  // Offers received -> the request's param: 1 + (count mod 255), never 0.
  const std::pair<u32, u8> params[] = {{0, 1}, {1, 2}, {254, 255}, {255, 1}, {509, 255}, {510, 1}};
  for (const auto& [received, param] : params) {
    g_tradeBlock.offersReceived = received;
    EXPECT_EQ(TradeRequestParam(), param) << received;
  }
  // Offers sent and a partner's param -> whether its request saw them all.
  struct Row {
    u32 sent;
    u8 param;
    bool saw;
  };
  // In these rows, param 0 passes whatever was sent, and any other param passes only when it
  // equals 1 + sent mod 255. So 254 sent needs 255, and 255 sent needs 1.
  const Row rows[] = {{0, 0, true}, {0, 1, true}, {0, 2, false}, {3, 4, true}, {3, 3, false},
                      {3, 0, true}, {255, 1, true}, {254, 255, true}, {255, 255, false}};
  for (const Row& row : rows) {
    g_tradeBlock.offersSent = row.sent;
    EXPECT_EQ(RequestSawEveryOffer(row.param), row.saw) << row.sent << " " << int{row.param};
  }
}
