// The three lists of the trade dialog and the details box: own weapons or mercenaries (1008, sorted
// by its text), the give list (1009) and the receive list (1010) in entry order.
#include <string>

#include "engine/strings.h"
#include "game/trade/trade_block.h"
#include "game/trade/trade_dialog.h"
#include "game/trade/trade_lines.h"
#include "game/state/unit_slots.h"

namespace {

// Empty texts are skipped, so an entry of unknown kind adds no line; nothing is added while the
// dialog handle is 0.
void AddLine(int listId, const std::string& text) {
  if (!text.empty() && g_tradeDialog != 0) plat::ListBoxAdd(g_tradeDialog, listId, text);
}

std::string EntryLine(const TradeEntry& entry) {
  if (entry.kind == TRADE_WEAPON) return FormatWeaponLine(entry.listNumber, entry.weapon);
  if (entry.kind == TRADE_UNIT) return FormatMercenaryLine(entry.unit);
  return std::string();
}

void FillOwnItemsList() {
  if (g_tradeBlock.showUnits) {
    for (int u = kFirstHiredUnit; u <= kLastPlayerUnit; ++u) {
      if (IsNamed(g_units[u]) && !IsUnitGiven(u)) AddLine(kOwnList, FormatMercenaryLine(g_units[u]));
    }
    return;
  }
  // The number counts every named armoury place, including places already given, so a weapon keeps
  // its list number while others are on offer. FindOwnItem must count the same way, or its rebuilt
  // lines would no longer match.
  int number = 0;
  for (int place = 0; place < kArmouryPlaces; ++place) {
    if (!IsNamed(g_armoury[place])) continue;
    ++number;
    if (!IsPlaceGiven(place)) AddLine(kOwnList, FormatWeaponLine(number, g_armoury[place]));
  }
}

// The own item a line of list 1008 shows: an armoury place (weapons) or a unit index; -1 none.
int FindOwnItem(const std::string& line) {
  // The own item is found by rebuilding each candidate's line and comparing the text. When two
  // items give the same text, the first one in order wins.
  if (g_tradeBlock.showUnits) {
    for (int u = kFirstHiredUnit; u <= kLastPlayerUnit; ++u) {
      if (IsNamed(g_units[u]) && !IsUnitGiven(u) && FormatMercenaryLine(g_units[u]) == line) return u;
    }
    return -1;
  }
  int number = 0;
  for (int place = 0; place < kArmouryPlaces; ++place) {
    if (!IsNamed(g_armoury[place])) continue;
    ++number;
    if (!IsPlaceGiven(place) && FormatWeaponLine(number, g_armoury[place]) == line) return place;
  }
  return -1;
}

// The entry a line of list 1009 or 1010 shows (the lists keep entry order); null when none.
const TradeEntry* EntryOfLine(int listId, const std::string& line) {
  // Any list id other than the give list reads the receive list.
  const bool give = listId == kGiveList;
  const TradeEntry* list = give ? g_tradeBlock.give : g_tradeBlock.receive;
  const int count = give ? g_tradeBlock.giveCount : g_tradeBlock.receiveCount;
  for (int i = 0; i < count; ++i) {
    if (EntryLine(list[i]) == line) return &list[i];
  }
  return nullptr;
}

void ShowEntryDetails(u8 kind, const WeaponRecord* weapon, const UnitRecord* unit) {
  if (kind == TRADE_WEAPON && weapon) SetTradeDetails(FormatWeaponDetails(*weapon));
  if (kind == TRADE_UNIT && unit) SetTradeDetails(FormatMercenaryDetails(*unit));
}

std::string SelectedLine(int listId) {
  return plat::ListBoxText(g_tradeDialog, listId, plat::ListBoxSelection(g_tradeDialog, listId));
}

void OfferOwnItem(const std::string& line) {
  // The limit is checked before the lookup, so a full give list only puts the message in the
  // details box and sends nothing.
  if (g_tradeBlock.giveCount >= kTradeListSize) {
    SetTradeDetails(Cp932("＊＊＊　これ以上トレードリストへ追加できません！　＊＊＊"));
    return;
  }
  const int item = FindOwnItem(line);
  if (item < 0) return;
  const bool added = g_tradeBlock.showUnits ? AddMercenaryToGiveBlock(item) : AddWeaponToGiveBlock(item);
  if (!added) return;
  EnableTradeButton(true);
  FillTradeList(kOwnList);
  FillTradeList(kGiveList);
  // The entry just added is the last one in the give list, and its record and list number are what
  // the partner receives.
  const TradeEntry& entry = g_tradeBlock.give[g_tradeBlock.giveCount - 1];
  if (entry.kind == TRADE_WEAPON) {
    SendAddWeapon(entry.listNumber, entry.weapon);
  } else {
    SendAddUnit(entry.unit);
  }
  // offersSent counts adds and withdrawals alike.
  ++g_tradeBlock.offersSent;
}

void WithdrawOffer(const std::string& line) {
  const TradeEntry* entry = EntryOfLine(kGiveList, line);
  if (!entry) return;
  // The index is the entry's position in the give array. The remove message is built from the
  // entry before RemoveTradeEntry is called on that index.
  const int index = static_cast<int>(entry - g_tradeBlock.give);
  if (entry->kind == TRADE_WEAPON) {
    SendRemoveWeapon(entry->listNumber);
  } else {
    SendRemoveUnit(entry->unit.name);
  }
  ++g_tradeBlock.offersSent;
  RemoveTradeEntry(true, index);
  FillTradeList(kOwnList);
  FillTradeList(kGiveList);
  // The TRADE button goes off with the last withdrawn offer, just as OfferOwnItem turns it on with
  // each add.
  if (g_tradeBlock.giveCount == 0) EnableTradeButton(false);
}

}  // namespace

void FillTradeList(int listId) {
  if (g_tradeDialog == 0) return;
  // Each call empties the list and rebuilds it from g_tradeBlock, so callers refill a list after
  // every change to the block.
  plat::ListBoxReset(g_tradeDialog, listId);
  if (listId == kOwnList) {
    FillOwnItemsList();
    return;
  }
  const bool give = listId == kGiveList;
  const TradeEntry* list = give ? g_tradeBlock.give : g_tradeBlock.receive;
  const int count = give ? g_tradeBlock.giveCount : g_tradeBlock.receiveCount;
  for (int i = 0; i < count; ++i) AddLine(listId, EntryLine(list[i]));
}

void ShowTradeItemDetails(int listId, const std::string& line) {
  if (listId == kOwnList) {
    const int item = FindOwnItem(line);
    if (item < 0) return;
    if (g_tradeBlock.showUnits) {
      SetTradeDetails(FormatMercenaryDetails(g_units[item]));
    } else {
      SetTradeDetails(FormatWeaponDetails(g_armoury[item]));
    }
    return;
  }
  // Both record pointers are passed, and the entry's kind picks which one is shown.
  if (const TradeEntry* entry = EntryOfLine(listId, line)) ShowEntryDetails(entry->kind, &entry->weapon, &entry->unit);
}

void HandleTradeListDoubleClick(int listId, const std::string& line) {
  if (listId == kOwnList) OfferOwnItem(line);
  // A double click on the receive list does nothing.
  if (listId == kGiveList) WithdrawOffer(line);
}

void HandleTradeListNotify(int listId, plat::Notify notify) {
  const std::string line = SelectedLine(listId);
  if (line.empty()) return;
  if (notify == plat::Notify::SelectionChanged) {
    ShowTradeItemDetails(listId, line);
  } else if (notify == plat::Notify::DoubleClicked) {
    // While a trade is pending, double clicks only show the wait message, but a selection change
    // still shows details.
    if (g_tradeBlock.pending) {
      SetTradeDetails(Cp932("トレード確認中です。　暫くお待ちください。"));
      return;
    }
    HandleTradeListDoubleClick(listId, line);
  }
}
