#pragma once

// Loads a save slot for play; 0, or -1 (fatal).
int LoadGameFromSlot(int slot);
