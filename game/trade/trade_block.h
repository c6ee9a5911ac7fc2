// The trade block: the give and receive lists of one trade session (at most four entries a side),
// the list numbers of the own weapons, the checks a trade must pass and the trade itself on the
// company's records. Everything here runs on the UI thread.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/types.h"
#include "game/state/records.h"

constexpr int kTradeListSize = 4;

enum TradeEntryKind : u8 { TRADE_EMPTY = 0, TRADE_WEAPON = 1, TRADE_UNIT = 2 };

struct TradeEntry {
  u8 kind;        // TradeEntryKind
  u8 ownIndex;    // give entry: the weapon's armoury place or the mercenary's unit index; 0 received
  u8 listNumber;  // a weapon's list number; 0 for mercenaries
  u8 spare;
  union {
    WeaponRecord weapon;
    UnitRecord unit;
  };
};

struct TradeBlock {
  u8 pending;    // this side asked for a trade and waits, or carries out one it confirmed
  u8 showUnits;  // the own list shows weapons (0) or mercenaries (1)
  i8 giveCount;
  i8 receiveCount;
  TradeEntry give[kTradeListSize];
  TradeEntry receive[kTradeListSize];
  char partnerName[128];
  // Offer messages (ADD and REMOVE) of this session: sent to the partner, and received from it.
  u32 offersSent;
  u32 offersReceived;
  u32 offersReceivedAtRequest;  // offersReceived when this side last asked for a trade
};

extern TradeBlock g_tradeBlock;

void ClearTradeBlock();

// Own weapons are numbered by counting the occupied armoury places from 1 in place order.
// The armoury place of list number n, or -1 when there is none (0 is a place).
int GetNthArmourySlot(int n);
const WeaponRecord* GetNthArmouryWeapon(int n);
// The list number of the weapon at the place; 0 when the place is empty.
int ArmouryListNumber(int place);
bool IsPlaceGiven(int place);
bool IsUnitGiven(int unitIndex);

// Adding to the give list: false when it is full, the item is missing or already in it.
bool AddWeaponToGiveBlock(int place);
bool AddMercenaryToGiveBlock(int unitIndex);
// Adding a checked record from the partner: false (dropped) when the list is full or the same
// mercenary name or weapon is already in it.
bool ReceiveWeaponEntry(u8 listNumber, const WeaponRecord& weapon);
bool ReceiveUnitEntry(const UnitRecord& unit);
// The index of the first entry of the list with that weapon number or mercenary name; -1 none.
int FindWeaponEntry(const TradeEntry* list, int count, int listNumber);
int FindUnitEntry(const TradeEntry* list, int count, const char* name);
// Removes entry `index` of the list (give: true); later entries move up.
void RemoveTradeEntry(bool give, int index);

// Two weapons are the same when name, stamp, price and unique id are equal (named weapons only).
bool IsSameWeapon(const WeaponRecord& a, const WeaponRecord& b);
// 1 when a kept named unit 1..37 or another received mercenary has the name of a received mercenary.
int HasNameConflict();
// 1 when a kept weapon (armoury or equipped) or another received weapon equals a received one.
int HasWeaponIdConflict();

enum class TradeRefusal { None, Weapons, Mercenaries, SameName, SameWeapon, BadRecord };
// The first reason the trade may not go ahead: the armoury above 36, the hired mercenaries above
// 35, a received record out of range, a name or weapon conflict.
TradeRefusal CheckTradeLimits();
// The refusal's text (code page 932).
const char* TradeRefusalText(TradeRefusal refusal);

// The param of a trade request: 1 + (offer messages received mod 255), never 0.
u8 TradeRequestParam();
// Whether the partner's request saw every offer this side sent. A param of 0 comes from a partner
// that does not count, and is taken as it comes.
bool RequestSawEveryOffer(u8 param);
// Whether offers came from the partner after this side's request: the partner has then refused the
// request because the lists crossed, not for a limit.
bool OffersCameSinceRequest();

// What did not arrive as it was sent.
struct TradeArrivals {
  std::vector<std::pair<std::string, std::string>> renamed;  // a mercenary's name, and the free name it got
  std::vector<std::string> refused;                          // the names of what found no free place
};

// Carries the trade out on the records: the give entries leave, the received ones arrive (units in
// the first free places 2..37 with stats and FORCE renewed, under a free name when theirs is taken;
// weapons at the end of the armoury); what finds no place is not written. The trade count goes up;
// both lists end empty. Does not save.
TradeArrivals ExecuteTradeOnRecords();
