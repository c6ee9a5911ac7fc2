// Saving and loading a game in one of the three slots.
//
// Neither keeps working state between calls: a save made on the trade's worker thread is safe
// beside the UI thread (the records themselves are shared without a lock).
#pragma once

#include "game/state/save_container.h"

// Writes the current game into slot 0..2 and refreshes its index entry. The new file is written
// beside the old one and replaces it only when every write succeeded; the index follows the same
// way. 0 saved; 1 not saved, after the message "SAVEに失敗しました。" (the old save and the index
// stay as they were); -1 out of memory.
int SaveGame(int slot);

// Loads slot 0..2 into the records. 0 loaded; 1 missing or damaged (no message); -1 out of memory.
// The index has no say: a save that its entry disagrees with (a save stopped between its two
// renames) loads, and the entry is made from it when the index is next read and written. A load
// that fails after the records were copied leaves them in place. The options byte keeps its current
// value either way.
int LoadGame(int slot);
// LoadGame that also tells why a load failed.
int LoadGameWithFault(int slot, SaveFault* fault);
