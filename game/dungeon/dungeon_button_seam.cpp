// Stand-in until the button list is built: the dungeon screen has no button to show or hide.
#include "game/dungeon/floor_life_cycle.h"

int ShowDungeonButton(int) { return 0; }
void HideDungeonButton() {}
