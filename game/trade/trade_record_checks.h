// The checks on records that come from a trade partner, before they enter a list and again before
// a trade is carried out: every field the game relies on must be in range.
#pragma once

#include "game/state/records.h"

// Whole code page 932 characters without control bytes: the rule for every name and stamp that comes
// from a partner (a mercenary's name has more rules, below).
bool IsTradeText(const char* text);
// A weapon: a non-empty name terminated within its field, kind 0..10, magic effect 0..23, the stamp
// terminated, name and stamp of whole code page 932 characters without control bytes, unique id at
// most 32767, bytes +52..+55 zero.
bool IsValidTradedWeapon(const WeaponRecord& weapon);
// A mercenary: a non-empty name terminated within its field, of whole code page 932 characters
// without control bytes and not starting with a digit or a blank; class 1..3, personality at most 3,
// portrait 2..7 with sprite set = portrait + 1, state at most 9, HP at most 200, base stats at most
// 500, crest at most 14, attack type at most 3, skills -27..27, experience at most 99, the stamp
// terminated, unique id at most 32767, no equipped weapon or a valid one.
bool IsValidTradedUnit(const UnitRecord& unit);
// What a received mercenary does not bring along: its battle-time fields and its team.
void ResetTradedUnit(UnitRecord* unit);
