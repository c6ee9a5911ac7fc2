// The base on the fake platform with answers given window by window: each message window that
// opens takes the next key of the queue (Enter: Yes or OK; Esc: No), and a help page is closed with
// Enter. The pictures asked are noted in order.
#pragma once

#include <cstdio>
#include <deque>

#include "engine/score_list.h"
#include "game/base/list_window.h"
#include "game/state/recruits.h"
#include "game/state/teams.h"
#include "game/state/unit_slots.h"
#include "tests/base/base_fixture.h"

namespace company_test {

class CompanyTest : public base_test::BaseTest {
 protected:
  void SetUp() override {
    BaseTest::SetUp();
    g_progress.gold = 10000;
    g_sortedList.Alloc(48);
    platform.onSleep = [this] { Step(); };
  }
  void TearDown() override {
    g_sortedList.Free();
    BaseTest::TearDown();
  }

  // Keys for the next windows; windows beyond the queue are answered with Enter.
  void Answer(std::initializer_list<int> keys) {
    keys_.assign(keys.begin(), keys.end());
    wasOpen = false;
  }

  // n hired mercenaries in units 2..n+1, in no team.
  static void Hire(int n) {
    for (int u = 2; u <= 37; ++u) g_units[u] = UnitRecord{};
    for (int i = 0; i < n; ++i) {
      RecruitRecord offer{};
      std::snprintf(offer.name, sizeof offer.name, "M%02d", i);
      offer.unitClass = 1;
      offer.attack = offer.defence = offer.speed = static_cast<u16>(10 + i);
      CreateUnitFromRecruit(2 + i, offer);
    }
  }

  static void Offer(int place, u16 price) {
    RecruitRecord& r = g_recruits[place];
    r = RecruitRecord{};
    std::snprintf(r.name, sizeof r.name, "R%d", place);
    r.unitClass = 1;
    r.attack = r.defence = r.speed = 10;
    r.price = price;
  }

  static void Stock(int place, u16 price) {
    CreateWeapon(&g_shopWeapons[place], 3, 0, 1);
    g_shopWeapons[place].price = price;
  }

 private:
  void Step() {
    const bool open = g_curButtons == &g_messageButtons;
    if (open && (!wasOpen || g_messageWindow.pictureFrame != lastPicture)) {
      asked.push_back(g_messageWindow.pictureFrame);
      key_ = keys_.empty() ? plat::kKeyEnter : keys_.front();
      if (!keys_.empty()) keys_.pop_front();
    }
    wasOpen = open;
    lastPicture = g_messageWindow.pictureFrame;
    const int key = open ? key_ : plat::kKeyEnter;
    if ((open || g_listWindow.helpShowing) && !held) {
      platform.Press(key);
      heldKey_ = key;
      held = true;
    } else if (held) {
      platform.Release(heldKey_);
      held = false;
    }
  }

  std::deque<int> keys_;
  int key_ = plat::kKeyEnter;
  int heldKey_ = plat::kKeyEnter;
};

}  // namespace company_test
