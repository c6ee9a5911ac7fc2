// Stand-in until the save-slot screen is built: nothing can be loaded, and the screen stays cleared.
#include "engine/display.h"
#include "game/base/save_slot_scene.h"

i32 EnterSaveSlotScene(i32) {
  ClearScreen();
  return 0;
}

int LoadGameFromSlot(int) { return -1; }
