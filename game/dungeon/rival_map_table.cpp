#include "game/dungeon/rival_maps.h"

// seed, width, height, level limit, style
const RivalMapRecord g_rivalMaps[kRivalCount] = {
    {0, 40, 40, 6, 1},  // 0
    {0, 34, 34, 6, 1},  // 1
    {0, 34, 34, 6, 1},  // 2
    {0, 33, 33, 6, 1},  // 3
    {0, 32, 32, 6, 1},  // 4
    {0, 32, 32, 6, 1},  // 5
    {0, 32, 32, 6, 1},  // 6
    {0, 32, 32, 6, 1},  // 7
    {0, 32, 32, 6, 1},  // 8
    {0, 32, 32, 6, 1},  // 9
    {0, 32, 32, 6, 1},  // 10
};
