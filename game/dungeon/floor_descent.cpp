#include "game/dungeon/floor_life_cycle.h"

// The tools edition never enters the cave, so there is no floor to descend to.
#if TOOLS_EDITION
int DescendToNextFloor() { return -1; }
#endif
