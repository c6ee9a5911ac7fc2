// The floor treasures' states of a new game.
#pragma once

// Every floor's treasure state becomes {its kind from the floor treasure table, untaken}.
void ResetTreasureState();
