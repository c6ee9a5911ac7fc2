// The map abilities of the player's team (what its weapons and crests reveal on a floor).
#pragma once

// Recomputes the abilities of the player's team for the list screens.
void RefreshMapAbilities();
