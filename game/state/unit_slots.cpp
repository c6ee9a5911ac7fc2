/*
 * Manages g_units, where a record counts as taken while its first name byte is not 0. InitUnitSlot
 * marks a record taken with byte 1, and RemoveUnit frees it by zeroing that byte. Unique ids are
 * drawn at random until none of the player's named units, their weapons or the armoury's named
 * weapons holds them. GetUnitIndex turns a record pointer back into its index by address.
 */
#include "game/state/unit_slots.h"

#include <cstdint>
#include <cstring>

#include "engine/random.h"
#include "game/state/field_text.h"

void InitUnitSlot(int index) {
  if (index < 0 || index >= kUnitCount) return;
  UnitRecord& unit = g_units[index];
  std::memset(&unit, 0, sizeof unit);
  unit.name[0] = 1;
  unit.uniqueId = MakeUniqueId();
  CopyField(unit.stamp, g_stamp);
  unit.hp = kMaxHp;
  unit.team = -1;
}

int FindFreeUnitSlot(int first, int last) {
  if (first < 0) first = 0;
  if (last >= kUnitCount) last = kUnitCount - 1;
  for (int i = first; i <= last; ++i) {
    if (!IsNamed(g_units[i])) return i;
  }
  return -1;
}

namespace {

bool IdInUse(u32 id) {
  for (int i = kHeroUnit; i <= kLastPlayerUnit; ++i) {
    const UnitRecord& unit = g_units[i];
    if (!IsNamed(unit)) continue;
    if (unit.uniqueId == id || unit.weapon.uniqueId == id) return true;
  }
  for (const WeaponRecord& weapon : g_armoury) {
    if (IsNamed(weapon) && weapon.uniqueId == id) return true;
  }
  return false;
}

}  // namespace

u32 MakeUniqueId() {
  for (;;) {
    const u32 id = static_cast<u32>(g_random.Next());
    if (!IdInUse(id)) return id;
  }
}

int GetUnitIndex(const UnitRecord* unit) {
  const auto address = reinterpret_cast<std::uintptr_t>(unit);
  const auto first = reinterpret_cast<std::uintptr_t>(&g_units[0]);
  const auto end = reinterpret_cast<std::uintptr_t>(&g_units[kUnitCount]);
  // The byte offset divided by the record size gives the index. A pointer outside the table yields
  // 0, which RemoveUnit ignores.
  if (address < first || address >= end) return 0;
  return static_cast<int>((address - first) / sizeof(UnitRecord));
}

void RemoveUnit(int index) {
  if (index <= 0 || index >= kUnitCount) return;
  UnitRecord& unit = g_units[index];
  if (!IsNamed(unit)) return;
  unit.name[0] = 0;
  if (unit.team < 0 || unit.team >= kTeamCount) return;
  for (u16& member : g_teams[unit.team].members) {
    if (member == index) member = 0;
  }
}

void RemoveUnitByPtr(const UnitRecord* unit) { RemoveUnit(GetUnitIndex(unit)); }

int GetHpPercent(int hp) {
  if (hp < 0) return 0;
  const int percent = hp * 100 / kMaxHp;
  // With hp 1, 100 / 200 = 0, which is raised to 1 so a living unit never shows 0%.
  return (percent == 0 && hp > 0) ? 1 : percent;
}
