// Finding enemies and leaders: adjacent units, enemies in line, the nearest enemy and ally teams,
// their leaders' positions, and a point on an enemy leader's flank.
#pragma once

#include "engine/types.h"
#include "game/state/records.h"

void CountAdjacentUnits(const UnitRecord* unit, int* enemies, int* allies);
// The nearest unit of another side along the 8 lines up to range cells (a line ends off the map, at
// a blocked cell or at that unit): ACTION_ATTACK + direction with steps = the cells between, or 0.
int FindEnemyInLine(const UnitRecord* unit, int range, int* steps);
// The team of another side (the same side, for the ally) whose living leader is nearest to this
// team's leader; the team itself when there is none.
int FindNearestEnemyTeam(int team);
int FindNearestAllyTeam(int team);
// The position of that team's leader; 1 when that leader's HP is 0.
int GetEnemyLeaderPos(int team, const UnitRecord* unit, i32* x, i32* y);
int GetAllyLeaderPos(int team, const UnitRecord* unit, i32* x, i32* y);
// Beside the nearest enemy leader when the unit stands next to it, else the nearest of the points 5
// cells to its right, behind it and to its left; 1 when that leader's HP is 0.
int FindFlankPoint(int team, const UnitRecord* unit, i32* x, i32* y);
