// Stand-in until the save files are built: no index can be read.
#include "game/state/save_index.h"

int ReadSaveIndex(SaveIndexEntry*) { return 1; }
