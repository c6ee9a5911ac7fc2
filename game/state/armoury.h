// The armoury: a packed list of 48 places; the first empty name ends it.
#pragma once

#include "game/state/records.h"

int CountArmoury();
// Copies the weapon into an empty place below 48; otherwise nothing.
void PutInArmoury(int place, const WeaponRecord& weapon);
// Empties the place; with compact set the places behind it move down by one.
void RemoveFromArmoury(int place, int compact);
// Moves the weapons together toward place 0, keeping their order.
void CompactArmoury();
// Named units 1..37 that carry a named weapon.
int CountArmedUnits();
