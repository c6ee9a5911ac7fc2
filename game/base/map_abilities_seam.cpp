// Stand-in until the map abilities are shown: nothing to recompute.
#include "game/base/map_abilities.h"

void RefreshMapAbilities() {}
