// The equipment exchange: a weapon of the armoury picked first, then the unit that takes it; the
// unit's former weapon goes into the picked place and can be handed on at once.
#include "engine/sound.h"
#include "game/base/base_scene.h"
#include "game/base/base_sounds.h"
#include "game/base/list_modes.h"
#include "game/base/list_window.h"
#include "game/base/menu_bar.h"
#include "game/state/armoury.h"
#include "game/state/company_counts.h"
#include "game/state/records.h"
#include "game/state/unit_slots.h"
#include "game/state/weapons.h"

namespace {

constexpr u16 kNoUserMessage = 15;
constexpr i32 kHelpBothArmed = 39;
constexpr u8 kWeaponColumns = 2;
constexpr u32 kExchangeTitle = 6;

// The units that may take the picked place's weapon; every unit when the place is empty (taking
// weapons off), since an emptied place keeps no kind worth filtering by.
i32 ListUnitsForPick() {
  const u8 pick = g_listWindow.pick;
  const bool empty = pick >= kArmouryPlaces || !IsNamed(g_armoury[pick]);
  return BuildListForMode(empty ? 1 : 0);
}

int PickWeapon(i32 row) {
  ListWindowState& w = g_listWindow;
  const i32 place = 12 * w.page + row;
  if (place < 0 || place >= kArmouryPlaces || !IsNamed(g_armoury[place])) return 0;
  const u8 clickedPage = w.page;
  w.savedPick = static_cast<u8>(place);
  w.pick = static_cast<u8>(place);
  PlaySe(kSeQuestion, 0);
  w.step = 1;
  w.page = 0;
  w.columnSet = kWeaponColumns;
  const i32 n = BuildListForMode(0);
  if (n == -1) return -1;
  if (n > 0) return ShowListPage(n) == -1 ? -1 : 0;
  if (AskConfirmation(kNoUserMessage, 1, kSeRefusal) == -1) return -1;
  PlaySe(kSeDecline, 0);
  w.step = 0;
  w.page = clickedPage;
  RedrawListScreen(kExchangeTitle, 1);
  return 0;
}

int HandOver(i32 row) {
  ListWindowState& w = g_listWindow;
  UnitRecord* unit = SortedListUnit(12 * w.page + row);
  if (unit == nullptr || !IsNamed(*unit) || w.pick >= kArmouryPlaces) return 0;
  PlaySe(kSeQuestion, 0);
  WeaponRecord& place = g_armoury[w.pick];
  EquipWeapon(unit, &place, &place);
  RecomputeForce(GetUnitIndex(unit));
  // The header shows the new FORCE already under the help page that follows.
  RedrawHeaderBar(g_backBuffer, 1);
  if (IsNamed(unit->weapon) && IsNamed(place) && ShowBaseHelp(kHelpBothArmed) == -1) return -1;
  w.page = 0;
  w.columnSet = kWeaponColumns;
  const i32 n = ListUnitsForPick();
  if (n == -1) return -1;
  return ShowListPage(n) == -1 ? -1 : 0;
}

}  // namespace

int ExchangeWeapon(i32 row) {
  if (row < 0 || row >= 12) return 0;
  return g_listWindow.step == 0 ? PickWeapon(row) : HandOver(row);
}

void LeaveEquipmentExchange() { CompactArmoury(); }
