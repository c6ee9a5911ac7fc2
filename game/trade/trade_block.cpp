/*
 * Holds one trade session in g_tradeBlock. The give list is filled from own armoury places and
 * hired units; the receive list is filled from the partner's records and rejects duplicates.
 * CheckTradeLimits tests the net weapon and mercenary counts first, then record validity, then
 * name and weapon conflicts. ExecuteTradeOnRecords removes every given item before storing what
 * arrives, so items leaving never block arrivals. The request parameter and the offer counters let
 * both sides tell whether either list changed after a request was sent.
 */
#include "game/trade/trade_block.h"

#include <cstring>

#include "engine/strings.h"
#include "game/state/armoury.h"
#include "game/state/company_counts.h"
#include "game/state/field_text.h"
#include "game/state/saturating_counter.h"
#include "game/state/teams.h"
#include "game/state/unit_names.h"
#include "game/state/unit_slots.h"
#include "game/state/unit_stats.h"
#include "game/trade/trade_free_name.h"
#include "game/trade/trade_record_checks.h"

TradeBlock g_tradeBlock;

namespace {

// strncmp bounded by the field size, so a full field with no terminator is compared without
// reading past it.
bool SameName(const char* a, const char* b, std::size_t capacity) { return std::strncmp(a, b, capacity) == 0; }

// Both records must be named, so two empty records never count as a conflict.
bool WeaponIsKeptAndSame(const WeaponRecord& kept, const WeaponRecord& received) {
  return IsNamed(kept) && IsNamed(received) && IsSameWeapon(kept, received);
}

}  // namespace

void ClearTradeBlock() { std::memset(&g_tradeBlock, 0, sizeof g_tradeBlock); }

// Counts named places from 1. With place 0 empty and places 1 and 3 named, n 2 gives place 3,
// while n 0 or less always gives -1.
int GetNthArmourySlot(int n) {
  int number = 0;
  for (int place = 0; place < kArmouryPlaces; ++place) {
    if (!IsNamed(g_armoury[place])) continue;
    if (++number == n) return place;
  }
  return -1;
}

const WeaponRecord* GetNthArmouryWeapon(int n) {
  const int place = GetNthArmourySlot(n);
  return place < 0 ? nullptr : &g_armoury[place];
}

// The inverse of GetNthArmourySlot: counts the named places up to and including this one.
int ArmouryListNumber(int place) {
  if (place < 0 || place >= kArmouryPlaces || !IsNamed(g_armoury[place])) return 0;
  int number = 0;
  for (int p = 0; p <= place; ++p) {
    if (IsNamed(g_armoury[p])) ++number;
  }
  return number;
}

bool IsPlaceGiven(int place) {
  for (int i = 0; i < g_tradeBlock.giveCount; ++i) {
    if (g_tradeBlock.give[i].kind == TRADE_WEAPON && g_tradeBlock.give[i].ownIndex == place) return true;
  }
  return false;
}

bool IsUnitGiven(int unitIndex) {
  for (int i = 0; i < g_tradeBlock.giveCount; ++i) {
    if (g_tradeBlock.give[i].kind == TRADE_UNIT && g_tradeBlock.give[i].ownIndex == unitIndex) return true;
  }
  return false;
}

bool AddWeaponToGiveBlock(int place) {
  const int number = ArmouryListNumber(place);
  // The list number is taken when the weapon is added and is stored in the entry as the partner
  // will see it.
  if (g_tradeBlock.giveCount >= kTradeListSize || number == 0 || IsPlaceGiven(place)) return false;
  TradeEntry& entry = g_tradeBlock.give[g_tradeBlock.giveCount++];
  std::memset(&entry, 0, sizeof entry);
  entry.kind = TRADE_WEAPON;
  entry.ownIndex = static_cast<u8>(place);
  entry.listNumber = static_cast<u8>(number);
  // A snapshot of the weapon. The trade later removes the weapon by ownIndex, not through this
  // copy.
  entry.weapon = g_armoury[place];
  return true;
}

bool AddMercenaryToGiveBlock(int unitIndex) {
  // Only units from kFirstHiredUnit to kLastPlayerUnit can be given, so the hero never leaves.
  if (g_tradeBlock.giveCount >= kTradeListSize || unitIndex < kFirstHiredUnit || unitIndex > kLastPlayerUnit ||
      !IsNamed(g_units[unitIndex]) || IsUnitGiven(unitIndex)) {
    return false;
  }
  TradeEntry& entry = g_tradeBlock.give[g_tradeBlock.giveCount++];
  std::memset(&entry, 0, sizeof entry);
  entry.kind = TRADE_UNIT;
  entry.ownIndex = static_cast<u8>(unitIndex);
  entry.unit = g_units[unitIndex];
  return true;
}

int FindWeaponEntry(const TradeEntry* list, int count, int listNumber) {
  for (int i = 0; i < count; ++i) {
    // The kind is checked because a mercenary entry also holds list number 0.
    if (list[i].kind == TRADE_WEAPON && list[i].listNumber == listNumber) return i;
  }
  return -1;
}

int FindUnitEntry(const TradeEntry* list, int count, const char* name) {
  for (int i = 0; i < count; ++i) {
    if (list[i].kind == TRADE_UNIT && SameName(list[i].unit.name, name, sizeof list[i].unit.name)) return i;
  }
  return -1;
}

bool ReceiveWeaponEntry(u8 listNumber, const WeaponRecord& weapon) {
  if (g_tradeBlock.receiveCount >= kTradeListSize) return false;
  for (int i = 0; i < g_tradeBlock.receiveCount; ++i) {
    const TradeEntry& other = g_tradeBlock.receive[i];
    // Drops an offer that repeats a list number already received or a weapon already received
    // under another number.
    if (other.kind == TRADE_WEAPON && (other.listNumber == listNumber || IsSameWeapon(other.weapon, weapon))) {
      return false;
    }
  }
  TradeEntry& entry = g_tradeBlock.receive[g_tradeBlock.receiveCount++];
  std::memset(&entry, 0, sizeof entry);
  entry.kind = TRADE_WEAPON;
  entry.listNumber = listNumber;
  entry.weapon = weapon;
  return true;
}

bool ReceiveUnitEntry(const UnitRecord& unit) {
  if (g_tradeBlock.receiveCount >= kTradeListSize) return false;
  if (FindUnitEntry(g_tradeBlock.receive, g_tradeBlock.receiveCount, unit.name) >= 0) return false;
  TradeEntry& entry = g_tradeBlock.receive[g_tradeBlock.receiveCount++];
  std::memset(&entry, 0, sizeof entry);
  entry.kind = TRADE_UNIT;
  entry.unit = unit;
  return true;
}

void RemoveTradeEntry(bool give, int index) {
  TradeEntry* list = give ? g_tradeBlock.give : g_tradeBlock.receive;
  // A reference, so the decrement below updates the block's own count.
  i8& count = give ? g_tradeBlock.giveCount : g_tradeBlock.receiveCount;
  if (index < 0 || index >= count) return;
  // Later entries move up one place in order. The vacated last slot is zeroed so it reads as
  // TRADE_EMPTY, which CheckTradeLimits relies on because it scans all kTradeListSize slots
  // regardless of count.
  for (int i = index; i + 1 < count; ++i) list[i] = list[i + 1];
  --count;
  std::memset(&list[count], 0, sizeof list[count]);
}

bool IsSameWeapon(const WeaponRecord& a, const WeaponRecord& b) {
  return SameName(a.name, b.name, sizeof a.name) && SameName(a.stamp, b.stamp, sizeof a.stamp) && a.price == b.price &&
         a.uniqueId == b.uniqueId;
}

int HasNameConflict() {
  const TradeBlock& b = g_tradeBlock;
  for (int r = 0; r < b.receiveCount; ++r) {
    if (b.receive[r].kind != TRADE_UNIT) continue;
    const char* name = b.receive[r].unit.name;
    for (int u = kHeroUnit; u <= kLastPlayerUnit; ++u) {
      // Units in the give list leave before arrivals, so their names are free.
      if (IsNamed(g_units[u]) && !IsUnitGiven(u) && SameName(g_units[u].name, name, sizeof g_units[u].name)) return 1;
    }
    // Searches only the earlier entries, so a duplicate pair is found when the later of the two is
    // reached.
    if (FindUnitEntry(b.receive, r, name) >= 0) return 1;
  }
  return 0;
}

int HasWeaponIdConflict() {
  const TradeBlock& b = g_tradeBlock;
  for (int r = 0; r < b.receiveCount; ++r) {
    const TradeEntry& entry = b.receive[r];
    // A received mercenary's equipped weapon is checked as well.
    const WeaponRecord* received = entry.kind == TRADE_WEAPON ? &entry.weapon
                                   : entry.kind == TRADE_UNIT  ? &entry.unit.weapon
                                                               : nullptr;
    if (!received || !IsNamed(*received)) continue;
    for (int place = 0; place < kArmouryPlaces; ++place) {
      if (!IsPlaceGiven(place) && WeaponIsKeptAndSame(g_armoury[place], *received)) return 1;
    }
    for (int u = kHeroUnit; u <= kLastPlayerUnit; ++u) {
      if (IsNamed(g_units[u]) && !IsUnitGiven(u) && WeaponIsKeptAndSame(g_units[u].weapon, *received)) return 1;
    }
    for (int earlier = 0; earlier < r; ++earlier) {
      const TradeEntry& other = b.receive[earlier];
      const WeaponRecord& w = other.kind == TRADE_UNIT ? other.unit.weapon : other.weapon;
      // Empty entries are skipped, since their union holds no record. For a unit entry, the weapon
      // it carries is compared.
      if (other.kind != TRADE_EMPTY && WeaponIsKeptAndSame(w, *received)) return 1;
    }
  }
  return 0;
}

namespace {

TradeRefusal CheckTradeConflicts() {
  for (int r = 0; r < g_tradeBlock.receiveCount; ++r) {
    const TradeEntry& entry = g_tradeBlock.receive[r];
    // An empty entry within receiveCount is not a valid record and is refused as BadRecord.
    const bool valid = entry.kind == TRADE_WEAPON ? IsValidTradedWeapon(entry.weapon)
                       : entry.kind == TRADE_UNIT ? IsValidTradedUnit(entry.unit)
                                                  : false;
    if (!valid) return TradeRefusal::BadRecord;
  }
  if (HasNameConflict()) return TradeRefusal::SameName;
  if (HasWeaponIdConflict()) return TradeRefusal::SameWeapon;
  return TradeRefusal::None;
}

}  // namespace

TradeRefusal CheckTradeLimits() {
  int weapons = 0, mercenaries = 0;
  for (int i = 0; i < kTradeListSize; ++i) {
    // Adds the net change per kind over all four slots: receiving 3 weapons and giving 1 adds 2.
    weapons += (g_tradeBlock.receive[i].kind == TRADE_WEAPON) - (g_tradeBlock.give[i].kind == TRADE_WEAPON);
    mercenaries += (g_tradeBlock.receive[i].kind == TRADE_UNIT) - (g_tradeBlock.give[i].kind == TRADE_UNIT);
  }
  if (CountArmoury() + weapons > kArmouryKeep) return TradeRefusal::Weapons;
  if (CountHiredMercenaries() + mercenaries > kMaxHired) return TradeRefusal::Mercenaries;
  // The refusal reasons are tried in a fixed order: Weapons, Mercenaries, BadRecord, SameName,
  // SameWeapon.
  return CheckTradeConflicts();
}

const char* TradeRefusalText(TradeRefusal refusal) {
  // Function-local statics are built on the first call, so the returned pointers stay valid after
  // it returns. None gives an empty literal.
  static const std::string kWeapons = Cp932("武器が多すぎる為、トレードを行えません。");
  static const std::string kMercenaries = Cp932("傭兵が多すぎる為、トレードを行えません。");
  static const std::string kSameName = Cp932("同じ名前の傭兵がいる為、トレードを行えません。");
  static const std::string kSameWeapon = Cp932("同じIDの武器を所持している為、トレードを行えません。");
  static const std::string kBadRecord = Cp932("不正なデータが送られてきました");
  switch (refusal) {
    case TradeRefusal::Weapons: return kWeapons.c_str();
    case TradeRefusal::Mercenaries: return kMercenaries.c_str();
    case TradeRefusal::SameName: return kSameName.c_str();
    case TradeRefusal::SameWeapon: return kSameWeapon.c_str();
    case TradeRefusal::BadRecord: return kBadRecord.c_str();
    default: return "";
  }
}

// Gives 1..255 and never 0: 254 received offers give 255, and 255 give 1.
u8 TradeRequestParam() { return static_cast<u8>(1 + g_tradeBlock.offersReceived % 255); }

// The partner computes its param from the offers it received, and this side compares it with the
// same formula applied to the offers it sent.
bool RequestSawEveryOffer(u8 param) { return param == 0 || param == 1 + g_tradeBlock.offersSent % 255; }

// offersReceivedAtRequest is the snapshot taken when this side last sent its request.
bool OffersCameSinceRequest() { return g_tradeBlock.offersReceived != g_tradeBlock.offersReceivedAtRequest; }

namespace {

bool IsKeptUnitName(std::string_view name) {
  for (int u = kHeroUnit; u <= kLastPlayerUnit; ++u) {
    if (IsNamed(g_units[u]) && FieldText(g_units[u].name) == name) return true;
  }
  return false;
}

// A received mercenary into the first free place; under a free name when a unit of the company has
// its name (neither a hire offer's nor a later received mercenary's). False when no place is free.
bool StoreReceivedUnit(int index, TradeArrivals* arrivals) {
  // A result of 0 or less counts as no free place among the hired units.
  const int slot = FindFreeUnitSlot(kFirstHiredUnit, kLastPlayerUnit);
  if (slot <= 0) return false;
  UnitRecord unit = g_tradeBlock.receive[index].unit;
  if (IsKeptUnitName(FieldText(unit.name))) {
    // A free name must not match a hire offer or any received mercenary still to be stored after
    // this one.
    const auto taken = [index](std::string_view name) {
      return IsRecruitNameTaken(name) ||
             FindUnitEntry(g_tradeBlock.receive + index + 1, g_tradeBlock.receiveCount - index - 1,
                           std::string(name).c_str()) >= 0;
    };
    const std::string name = FreeMercenaryName(FieldText(unit.name), taken);
    // With no free name found, the unit is refused and nothing is written.
    if (name.empty()) return false;
    arrivals->renamed.emplace_back(std::string(FieldText(unit.name)), name);
    // The field is cleared first, so no bytes of the old, longer name remain after the copy.
    std::memset(unit.name, 0, sizeof unit.name);
    CopyBounded(unit.name, sizeof unit.name, name);
  }
  g_units[slot] = unit;
  // The arrival joins no team, and its stats and FORCE are computed with its equipped weapon.
  g_units[slot].team = -1;
  RecalcUnitStats(&g_units[slot], 1);
  RecomputeForce(slot);
  return true;
}

}  // namespace

TradeArrivals ExecuteTradeOnRecords() {
  TradeBlock& b = g_tradeBlock;
  TradeArrivals arrivals;
  // Every give entry is removed before anything is stored. The armoury is compacted only after the
  // whole loop, since each weapon entry names its weapon by the place it was taken from.
  for (int i = 0; i < b.giveCount; ++i) {
    TradeEntry& entry = b.give[i];
    if (entry.kind == TRADE_WEAPON) {
      RemoveFromArmoury(entry.ownIndex, 0);
    } else if (entry.kind == TRADE_UNIT) {
      RemoveFromTeam(entry.ownIndex);
      RemoveUnit(entry.ownIndex);
    }
    std::memset(&entry, 0, sizeof entry);
  }
  b.giveCount = 0;
  CompactArmoury();
  for (int i = 0; i < b.receiveCount; ++i) {
    const TradeEntry& entry = b.receive[i];
    if (entry.kind == TRADE_UNIT && !StoreReceivedUnit(i, &arrivals)) {
      arrivals.refused.emplace_back(FieldText(entry.unit.name));
    } else if (entry.kind == TRADE_WEAPON) {
      // After compaction, weapons are appended at index CountArmoury(). The limit here is
      // kArmouryPlaces, not the kArmouryKeep used by CheckTradeLimits.
      if (CountArmoury() < kArmouryPlaces) {
        PutInArmoury(CountArmoury(), entry.weapon);
      } else {
        arrivals.refused.emplace_back(FieldText(entry.weapon.name));
      }
    }
  }
  // The give entries were zeroed one by one in the loop above; the receive list is cleared whole
  // here, so both lists end as all TRADE_EMPTY.
  std::memset(b.receive, 0, sizeof b.receive);
  b.receiveCount = 0;
  g_progress.trades = BumpCounter(g_progress.trades);
  return arrivals;
}
