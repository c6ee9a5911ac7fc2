// The base's map of the surroundings in phase 3, drawn as an illustrated country: fields and woods,
// water, roads, and the places the company can go to. Game I's map (its three dungeons) and game II's
// (the town, the arena and the cave) share the ground and the town.
#pragma once

#include "tools/datakit/kit_picture.h"

// The map's ground from row `top` down to the list window's bottom: fields that darken downward.
void MapGround(KitFrame& f, int top);
// The town whose gate stands at (x, y): walls with red roofs, and its name under it.
void MapTown(KitFrame& f, int x, int y, const char* name);

// Game II's frames of the base sheet: the map (106), the cave's place on it (110), and with a list
// open the small map in the menu column (111) with its label (115).
bool MakeRegionMapFrame(int number, KitFrame* out);
