// Stand-in until the save-slot screen is built: the screen stays cleared; a slot is loaded without
// the screen's messages.
#include "engine/display.h"
#include "game/base/save_slot_scene.h"
#include "game/state/save_game.h"

i32 EnterSaveSlotScene(i32) {
  ClearScreen();
  return 0;
}

int LoadGameFromSlot(int slot) { return LoadGame(slot) == 0 ? 0 : -1; }
