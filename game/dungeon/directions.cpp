/*
 * Direction tables: for each direction 0 to 7, a map step and its screen offset in pixels.
 */
#include "game/dungeon/directions.h"

const i8 g_dirDx[8] = {-1, 0, 1, 1, 1, 0, -1, -1};
const i8 g_dirDy[8] = {-1, -1, -1, 0, 1, 1, 1, 0};
const i8 g_dirScreenDx[8] = {0, 24, 48, 24, 0, -24, -48, -24};
const i8 g_dirScreenDy[8] = {-24, -12, 0, 12, 24, 12, 0, -12};
