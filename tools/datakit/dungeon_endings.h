// The pictures that close a dungeon, each game's own: game I shows, for dungeon d, its master's fall
// (frame 73 + d), the quiet after it (76, the same for every dungeon), what the company found (77 + d)
// and the dungeon's clear (80 + d); game II closes the cave with frames 76 to 78.
#pragma once

#include "tools/datakit/kit_picture.h"
#include "tools/datakit/scene_pictures.h"

// false when the frame is not one of the game's ending pictures.
bool MakeDungeonEndingFrame(KitGame game, int number, KitFrame* out);
