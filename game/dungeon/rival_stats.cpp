#include "game/dungeon/rival_stats.h"

#include <cstring>

RivalStats g_rivalStats[kRivalStatsCount];

void ClearRivalStats() { std::memset(g_rivalStats, 0, sizeof g_rivalStats); }
