/*
 * Manages the armoury's places, where an empty name marks an empty place, and counts the armed
 * player units.
 */
#include "game/state/armoury.h"

#include <cstring>

#include "game/state/unit_slots.h"

int CountArmoury() {
  for (int i = 0; i < kArmouryPlaces; ++i) {
    // Counting stops at the first empty place, so weapons behind a gap are not counted.
    if (!IsNamed(g_armoury[i])) return i;
  }
  return kArmouryPlaces;
}

void PutInArmoury(int place, const WeaponRecord& weapon) {
  // An occupied place is never overwritten; out-of-range places are ignored.
  if (place < 0 || place >= kArmouryPlaces || IsNamed(g_armoury[place])) return;
  g_armoury[place] = weapon;
}

void RemoveFromArmoury(int place, int compact) {
  if (place < 0 || place >= kArmouryPlaces) return;
  g_armoury[place].name[0] = 0;
  if (compact == 0) return;
  // Each later place moves down one and the last is emptied, so nothing is left duplicated at the
  // end.
  for (int i = place; i + 1 < kArmouryPlaces; ++i) g_armoury[i] = g_armoury[i + 1];
  g_armoury[kArmouryPlaces - 1].name[0] = 0;
}

void CompactArmoury() {
  int to = 0;
  for (int from = 0; from < kArmouryPlaces; ++from) {
    if (!IsNamed(g_armoury[from])) continue;
    if (from != to) g_armoury[to] = g_armoury[from];
    ++to;
  }
  // Places behind the last weapon are zeroed whole, not just their names.
  for (; to < kArmouryPlaces; ++to) std::memset(&g_armoury[to], 0, sizeof(WeaponRecord));
}

int CountArmedUnits() {
  int n = 0;
  for (int i = kHeroUnit; i <= kLastPlayerUnit; ++i) {
    if (IsNamed(g_units[i]) && IsNamed(g_units[i].weapon)) ++n;
  }
  return n;
}
