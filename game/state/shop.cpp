#include "game/state/shop.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>

#include "engine/mem_fail.h"
#include "engine/random.h"
#include "engine/score_list.h"
#include "game/state/game_tables.h"
#include "game/state/recruits.h"
#include "game/state/records.h"
#include "game/state/weapons.h"

void RestockShopWeapon(int place) {
  if (place < 0 || place >= kShopWeaponCount) return;
  for (;;) {
    const int t = g_random.Range(1, kWeaponTemplateCount - 1);
    if (RollRarity(g_weaponTemplates[t].shopWeight) == 0) continue;
    CreateWeapon(&g_shopWeapons[place], t, 1, 0);
    return;
  }
}

namespace {

// Sorts the first count entries of g_sortedList by price and puts the records in that order.
template <typename Record>
int SortByPrice(Record* records, int count) {
  g_sortedList.SortDescending(0, count - 1);
  std::unique_ptr<Record[]> copy(new (std::nothrow) Record[count]);
  if (!copy) {
    NoteAllocFailure();
    return -1;
  }
  std::memcpy(copy.get(), records, sizeof(Record) * count);
  for (int i = 0; i < count; ++i) records[i] = copy[g_sortedList[i].item];
  return 0;
}

}  // namespace

int RefreshShopStock() {
  std::memset(g_recruits, 0, sizeof g_recruits);
  std::memset(g_shopWeapons, 0, sizeof g_shopWeapons);
  // The base keeps its 48 list rows in the score list; a smaller list is made only when none exists.
  if (g_sortedList.count() < kRecruitCount && g_sortedList.Alloc(kRecruitCount) != 0) return -1;
  g_sortedList.Zero();

#if KESTREL_GAME == 1
  // One offer more each turn, from 5 on turn 1, up to the 12 places there are.
  const int offers = std::min<int>(g_progress.turn + 4, kRecruitCount);
#else
  const int offers = kRecruitCount - g_random.Mod(3);
#endif
  int awake = 0;
  for (int place = 0; place < offers; ++place) {
    GenerateRecruit(place);
    g_sortedList[place] = SortItem{static_cast<std::uintptr_t>(place), g_recruits[place].price};
    if (g_recruits[place].skill1 > 0) ++awake;
  }
  if (awake <= 1) {
    for (int pick = 0; pick < 2; ++pick) {
      const int r = g_random.Mod(offers);
      RecruitRecord& offer = g_recruits[r];
      if (offer.skill1 < 0) offer.skill1 = static_cast<i8>(-offer.skill1);
    }
  }
  if (SortByPrice(g_recruits, offers) != 0) return -1;

  g_sortedList.Zero();
  const int turn = g_progress.turn;
  const int weapons = turn < 8 ? turn + 1 : kShopWeaponCount - g_random.Mod(4);
  for (int place = 0; place < weapons; ++place) {
    RestockShopWeapon(place);
    g_sortedList[place] = SortItem{static_cast<std::uintptr_t>(place), g_shopWeapons[place].price};
  }
  return SortByPrice(g_shopWeapons, weapons);
}
