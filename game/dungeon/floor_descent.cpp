#include "game/dungeon/floor_life_cycle.h"

// The tools edition never enters the cave and game I has no descent, so there is no floor to
// descend to.
#if TOOLS_EDITION || KESTREL_GAME == 1
int DescendToNextFloor() { return -1; }
#endif
