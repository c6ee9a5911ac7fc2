// Stand-in until the import of game I's saves is built: the title always goes on.
#include "game/base/game_one_import.h"

int EnsureSavesOrImportGameOne() { return 0; }
