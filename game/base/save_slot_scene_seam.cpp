// Stand-in until the save-slot screen is built: nothing can be loaded.
#include "game/base/save_slot_scene.h"

int LoadGameFromSlot(int) { return -1; }
