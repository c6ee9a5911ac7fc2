// Taking and freeing places in g_units, unique ids and HP percentages.
#pragma once

#include "engine/types.h"
#include "game/state/records.h"

// Clears the record, marks it taken (first name byte 1), gives it a unique id and the stamp,
// HP 200 and no team. Nothing for an index outside the table.
void InitUnitSlot(int index);
// The lowest free index in first..last (clamped to the table); -1 when none or first > last.
int FindFreeUnitSlot(int first, int last);
// 0..32767, neither the id of a named unit 1..37 nor of its equipped weapon nor of a named weapon
// of the armoury.
u32 MakeUniqueId();
// Index of the record in g_units; 0 for a record outside the table.
int GetUnitIndex(const UnitRecord* unit);
// Frees a taken slot and clears the member words of its team that hold it; the team byte stays.
void RemoveUnit(int index);
void RemoveUnitByPtr(const UnitRecord* unit);
// hp x 100 / 200, at least 1 for a living unit; 0 for hp < 0.
int GetHpPercent(int hp);

inline bool IsNamed(const UnitRecord& unit) { return unit.name[0] != 0; }
inline bool IsNamed(const WeaponRecord& weapon) { return weapon.name[0] != 0; }
