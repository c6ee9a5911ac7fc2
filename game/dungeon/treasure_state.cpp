#include "game/dungeon/treasure_state.h"

// Stand-in until the floor treasure table exists: with no table every kind is 0 (none), which the
// zeroed dungeon block already holds.
void ResetTreasureState() {}
