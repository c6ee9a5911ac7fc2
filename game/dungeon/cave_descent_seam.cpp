// Stand-in until the regular edition's descent through the cave is built.
#include "game/dungeon/floor_life_cycle.h"

#if !TOOLS_EDITION
int DescendToNextFloor() { return -1; }
#endif
