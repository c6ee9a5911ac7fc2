// The map generator: builds one floor or ranking-battle arena into g_map and its four key points
// into g_dungeonState. Both generators reseed g_random with the seed (0 takes the next raw value of
// g_random as the seed), so a seed always gives the same map. The caller zeroes g_map first.
#pragma once

#include "engine/types.h"
#include "game/dungeon/rival_maps.h"

// 0, or -1 when the layout grid cannot be allocated (the allocation flag is set) or the floor is too
// small to hold four key points.
int GenerateFloor(u32 seed, int dungeon, int floor, int layoutType);
int GenerateRankingBattleFloor(u32 seed, const RivalMapRecord& record);

// Draws four distinct key points on the 8-cell block grid of a w x h floor (with margins on floors
// below 12 and below 5) and stores them as map coordinates; -1, without a draw, when the block range
// holds fewer than four positions.
int PlaceKeyPoints(int floor, i32 width, i32 height);
