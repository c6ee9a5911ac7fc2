// The title card of a dungeon, shown when the base is left for a floor or a ranking battle and by the
// dungeon scene on its own way out.
#pragma once

#include "engine/types.h"

// 0 or -1.
int ShowDungeonTitleCard(int dungeon, int floor, int withTitle, int colour, int style);
