// What the dungeon screen shares with the floor set-up.
#pragma once

#include "engine/surface.h"

// The map view's drawing target: the screen's pixels, 640 x 382 from the top-left corner.
extern SurfaceDesc g_mapViewClip;
