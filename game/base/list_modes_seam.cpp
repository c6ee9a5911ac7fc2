// Stand-ins until each list mode's contents are built: the lists are empty and their actions do
// nothing; counts come from the records.
#include "game/base/list_modes.h"

void DrawFloorRows(const SurfaceDesc&) {}
void DrawCaveRow(const SurfaceDesc&) {}
void DrawRankingRows(const SurfaceDesc&) {}
int EnterDungeon(i32) { return 0; }
int EnterCave(i32) { return 0; }
int ChallengeRival(i32) { return 0; }
i32 CountRankingRows() { return 12; }
i32 CountStartFloors(i32) { return 1; }

int ShowBattleResults(i32) { return 0; }
