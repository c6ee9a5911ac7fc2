// Stand-in until the unit lists are built: every list is empty.
#include "game/base/list_window.h"

i32 BuildUnitList(i32, i32) { return 0; }
void SortUnitList(i32) {}
i32 GetSkillWeight(i32) { return 0; }
i32 BuildListForMode(int) { return 0; }
i32 FilterUnitsByWeaponKind(i32) { return 0; }
i32 FilterUnitsForCrest(i32) { return 0; }
void DrawUnitRows(const SurfaceDesc&) {}
void DrawCrestTrainingRows(const SurfaceDesc&) {}
void DrawUnitDetail(const SurfaceDesc&, i32) {}
int ClickRosterRow(i32) { return 0; }
i32 CountRecruits() { return 0; }
