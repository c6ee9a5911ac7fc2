// The shop and the armoury lists: buying, selling, the armoury's price order and the weapon shown
// over the buy and sell questions.
#include <cstring>
#include <utility>

#include "engine/cursor.h"
#include "engine/message_window.h"
#include "engine/sound.h"
#include "engine/text_draw.h"
#include "game/base/base_scene.h"
#include "game/base/base_sounds.h"
#include "game/base/list_modes.h"
#include "game/base/list_window.h"
#include "game/base/menu_bar.h"
#include "game/base/text_widgets.h"
#include "game/state/armoury.h"
#include "game/state/records.h"

namespace {

// Runs the weapon shop and the armoury's sell and exchange lists. Buying copies a shop weapon into
// the next armoury place and closes the gap in the shop array. Selling removes an armoury place
// and adds half its price to the gold, capped at kMaxGold. Both store the weapon in
// g_listWindow.popupWeapon before the yes/no window, so DrawWeaponPopup, passed as that window's
// draw callback, can show it. The shop is kept packed, with the first empty name ending it; the
// armoury is drawn in pages of 12 places.
constexpr u16 kBuyQuestion = 6;
constexpr u16 kSellQuestion = 7;
constexpr u16 kArmouryFull = 12;
constexpr i32 kEmptyShopFrame = 131;
constexpr i32 kEmptyArmouryFrame = 132;
constexpr u32 kWeaponTitle = 5;
constexpr int kSeGold = 12;

// Each refusal is shown with the weapon list's title number.
int RefusePurchase(u16 message) { return RefuseWithNotice(message, kWeaponTitle); }

void DrawWeaponRow(const SurfaceDesc& s, i32 y, const WeaponRecord& weapon) {
  DrawWeaponClassIcons(s, 99, y, weapon.kind);
  DrawWeaponLine(s, 126, y, &weapon);
}

// The weapon leaves the shop: those behind it move up and the last place is emptied.
void RemoveFromShop(int place) {
  // Worked case: removing place 1 of a full shop moves places 2..N-1 up to 1..N-2. Only the last
  // name is then zeroed, which is enough because every reader here judges emptiness by name[0].
  for (int i = place; i + 1 < kShopWeaponCount; ++i) g_shopWeapons[i] = g_shopWeapons[i + 1];
  std::memset(g_shopWeapons[kShopWeaponCount - 1].name, 0, sizeof g_shopWeapons[kShopWeaponCount - 1].name);
}

}  // namespace

i32 CountShopWeapons() {
  i32 n = 0;
  while (n < kShopWeaponCount && g_shopWeapons[n].name[0] != 0) ++n;
  return n;
}

i32 CountArmouryWeapons() { return CountArmoury(); }

// Integer halving: a price of 75 sells for 37.
i32 SellPrice(u16 price) { return price / 2; }

i32 AddGold(i32 gold, i32 amount) {
  // The sum is taken in 64 bits so that gold near the i32 limit cannot wrap before it is capped.
  const i64 sum = static_cast<i64>(gold) + amount;
  return sum > kMaxGold ? kMaxGold : static_cast<i32>(sum);
}

void DrawShopRows(const SurfaceDesc& s) {
  // Checking place 0 alone is enough because the shop has no gaps.
  if (g_shopWeapons[0].name[0] == 0) {
    DrawEmptyListNotice(s, kEmptyShopFrame);
    return;
  }
  for (int i = 0; i < kShopWeaponCount && g_shopWeapons[i].name[0] != 0; ++i) {
    // Rows lie 23 px apart from y 87, so row 3 is at 156.
    const i32 y = 87 + 23 * i;
    DrawWeaponRow(s, y, g_shopWeapons[i]);
    // checkGold is 1, so a price above the current gold is drawn in the warning variant.
    DrawPriceValue(s, 540, y, g_shopWeapons[i].price, 1);
  }
}

void DrawArmouryRows(const SurfaceDesc& s) {
  if (g_armoury[0].name[0] == 0) {
    DrawEmptyListNotice(s, kEmptyArmouryFrame);
    return;
  }
  // Page 2 starts at armoury place 24.
  const int first = 12 * g_listWindow.page;
  // Drawing stops after 12 rows, at the end of the armoury, or at the first empty name on the
  // page.
  for (int i = 0; i < 12 && first + i < kArmouryPlaces && g_armoury[first + i].name[0] != 0; ++i) {
    const WeaponRecord& weapon = g_armoury[first + i];
    const i32 y = 87 + 23 * i;
    DrawWeaponRow(s, y, weapon);
    // The exchange list shows no sell prices.
    if (g_listWindow.listMode != LIST_EXCHANGE) DrawPriceValue(s, 540, y, SellPrice(weapon.price), 0);
  }
}

void DrawEquipRows(const SurfaceDesc& s) {
  if (g_listWindow.step == 0) {
    DrawArmouryRows(s);
  } else {
    DrawUnitRows(s);
  }
}

int BuyWeapon(i32 row) {
  if (row < 0 || row >= kShopWeaponCount) return 0;
  WeaponRecord& weapon = g_shopWeapons[row];
  if (weapon.name[0] == 0) return 0;
  // The pointer is set before the checks, so it stays set on the refusal paths and is cleared only
  // after a completed purchase.
  g_listWindow.popupWeapon = &weapon;
  if (CountArmoury() >= kArmouryKeep) return RefusePurchase(kArmouryFull);
  if (g_progress.gold < static_cast<i32>(weapon.price)) return RefusePurchase(kNotEnoughGold);
  PlaySe(kSeQuestion, 0);
  RedrawCursor(g_screen);
  const int answer = ShowMessageWindowModal(kMessageY, kBuyQuestion, kMessageYesNo, 0, -1, DrawWeaponPopup);
  // -1 from the window is passed up. Any answer other than yes falls through to the redraw without
  // a purchase.
  if (answer == -1) return -1;
  if (answer == kAnswerYes) {
    PlaySe(kSeGold, 0);
    // This order matters because weapon refers into g_shopWeapons. It must be copied into the
    // armoury before RemoveFromShop shifts the array, or the next weapon would be stored instead.
    g_progress.gold -= weapon.price;
    PutInArmoury(CountArmoury(), weapon);
    RemoveFromShop(row);
    // After the shift, the pointer would name a different weapon.
    g_listWindow.popupWeapon = nullptr;
    if (ShowListPage(CountShopWeapons()) == -1) return -1;
  }
  RedrawListScreen(kWeaponTitle, 0);
  return 0;
}

int SellWeapon(i32 row) {
  // Example: page 1, row 4 is armoury place 16.
  const int place = 12 * g_listWindow.page + row;
  if (row < 0 || row >= 12 || place >= kArmouryPlaces) return 0;
  WeaponRecord& weapon = g_armoury[place];
  if (weapon.name[0] == 0) return 0;
  g_listWindow.popupWeapon = &weapon;
  PlaySe(kSeQuestion, 0);
  RedrawCursor(g_screen);
  const int answer = ShowMessageWindowModal(kMessageY, kSellQuestion, kMessageYesNo, 0, -1, DrawWeaponPopup);
  if (answer == -1) return -1;
  if (answer == kAnswerYes) {
    PlaySe(kSeGold, 0);
    // AddGold caps the result at kMaxGold.
    g_progress.gold = AddGold(g_progress.gold, SellPrice(weapon.price));
    RemoveFromArmoury(place, 1);
    g_listWindow.popupWeapon = nullptr;
    if (ShowListPage(CountArmoury()) == -1) return -1;
  }
  RedrawListScreen(kWeaponTitle, 1);
  return 0;
}

void SortArmouryByPrice() {
  // Only the stored weapons take part: a place emptied in the middle (an exchange that left a unit
  // its weapon's place) is closed first, so that no weapon behind it is lost from the list or
  // overwritten by the next one stored.
  CompactArmoury();
  const int n = CountArmoury();
  // This is a bubble sort into descending price. Example: 10,30,20 becomes 30,10,20 and then
  // 30,20,10 in the first pass. The strict > keeps equal prices in their stored order, and n of 0
  // or 1 runs no pass.
  for (int pass = n - 1; pass >= 1; --pass) {
    for (int j = 1; j <= pass; ++j) {
      if (g_armoury[j].price > g_armoury[j - 1].price) std::swap(g_armoury[j], g_armoury[j - 1]);
    }
  }
}

i32 DrawWeaponPopup(i32) {
  const WeaponRecord* weapon = g_listWindow.popupWeapon;
  // With no weapon, or an emptied one, the callback draws nothing; it returns 0 in every case.
  if (weapon == nullptr || weapon->name[0] == 0) return 0;
  const SurfaceDesc& s = g_screen;
  i32 x = DrawAsciiText(s, 166, 180, " [ ", 0);
  // The kana name sits 3 px above the bracket text, and each piece starts at the x returned by the
  // one before it.
  x = DrawFieldKana(s, x, 177, weapon->name, 0, 0);
  DrawAsciiText(s, x, 180, " ]", 0);
  x = DrawAttackLabelIcon(s, 172, 197);
  x = DrawNumber(s, x, 197, weapon->attack, 2, 0, 0);
  // The hit label follows the attack number after a 16 px gap.
  x = DrawHitLabelIcon(s, x + 16, 197);
  x = DrawNumber(s, x, 197, weapon->hit, 2, 0, 0);
  DrawAsciiText(s, x, 197, "%", 0);
  if (weapon->effect != 0) DrawEffectName(s, 174, 214, weapon, 2);
  return 0;
}
