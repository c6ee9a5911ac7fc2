// Stand-in until the name entry is built.
#include "engine/display.h"
#include "game/base/name_entry.h"

i32 EnterNameEntryScene(i32) {
  ClearScreen();
  return 0;
}

int IsNameTaken(const char*, int) { return 0; }
