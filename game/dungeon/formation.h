// A unit's place in its team's formation and the step code toward a point.
#pragma once

#include "engine/types.h"

// The map offset of a formation offset (fx, fy) when the leader faces a direction:
// [facing][fy + 3][fx + 3].
extern const i8 (&g_formationRotX)[8][7][7];
extern const i8 (&g_formationRotY)[8][7][7];

// 0 with the unit's formation point around its leader (which may lie off the map or on a blocked
// cell), or 1 with the unit's own position when it has no team or the team no leader.
int GetFormationSlotPos(int team, int unitIndex, i32* x, i32* y);
// The step code (8 + direction) from (x0, y0) toward (x1, y1); 0 when the points are equal.
int GetStepToward(int x0, int y0, int x1, int y1);
