// The lines of the trade dialog's lists and the texts of its details box (code page 932).
#pragma once

#include <string>

#include "game/state/records.h"
#include "game/trade/trade_block.h"

// "%02d: %s: %d, %d%%", with the magic effect's name (and its signed power when not 0) behind.
std::string FormatWeaponLine(int listNumber, const WeaponRecord& weapon);
// "%s : %d ( %d, %d, %d )": name, FORCE, total attack, defence and speed.
std::string FormatMercenaryLine(const UnitRecord& unit);
// The details of a weapon for box 1011; empty for no weapon.
std::string FormatWeaponDetails(const WeaponRecord& weapon);
// The one-line form used under a mercenary's details; empty for no weapon.
std::string FormatWeaponOneLine(const WeaponRecord& weapon);
// The details of a mercenary for box 1011, with its weapon's line when it carries one.
std::string FormatMercenaryDetails(const UnitRecord& unit);
// "トレードを行いました。", and a line each for the mercenaries that came under another name and
// for what found no place.
std::string FormatTradeDone(const TradeArrivals& arrivals);
