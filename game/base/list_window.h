// The list window's unit lists: building and sorting them, their rows, the unit detail page and
// the roster's row actions.
#pragma once

#include "engine/surface.h"
#include "engine/types.h"

i32 BuildUnitList(i32 first, i32 columnSet);
void SortUnitList(i32 last);
i32 GetSkillWeight(i32 skill);
// The list frame, the column tabs and the current mode's unit list; the number listed, or -1.
i32 BuildListForMode(int unfiltered);
i32 FilterUnitsByWeaponKind(i32 kind);
i32 FilterUnitsForCrest(i32 crest);
void DrawUnitRows(const SurfaceDesc& surface);
// Crest training costs 150 gold a unit.
constexpr i32 kCrestTrainingPrice = 150;
void DrawCrestTrainingRows(const SurfaceDesc& surface);
void DrawUnitDetail(const SurfaceDesc& surface, i32 entry);
// 0, 1 (the scene switches to the name entry) or -1.
int ClickRosterRow(i32 row);
i32 CountRecruits();

struct UnitRecord;

// The unit of entry `entry` of the sorted list; nullptr for an empty entry or one outside it.
UnitRecord* SortedListUnit(i32 entry);
// Keeps the listed units for which keep answers 1, packed in their order; the number kept.
i32 KeepListedUnits(int (*keep)(UnitRecord& unit));
// The number of entries before the first empty one.
i32 CountListedUnits();
// The first entry of the page shown: the current page, or the last page that holds an entry when
// the current one lies beyond the list.
i32 ShownPageFirstEntry();
