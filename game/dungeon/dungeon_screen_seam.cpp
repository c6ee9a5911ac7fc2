// Stand-in until the dungeon screen is built: only the map view's target exists.
#include "game/dungeon/dungeon_screen.h"

SurfaceDesc g_mapViewClip;
