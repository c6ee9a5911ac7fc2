// Stand-in until lighting and the view list are built: there are no masks and no list to clear.
#include "game/dungeon/lighting.h"

void BuildLightMasks() {}
void ClearViewList() {}
