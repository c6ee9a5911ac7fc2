// The clickable picture buttons of the current screen.
#pragma once

#include "engine/types.h"

struct ButtonList {
  u16 hotId = 0;     // the button under the mouse or being pressed; 0 none
  u8 hotState = 0;   // 2 hover, 3 pressed, 4 clicked
  u16 pointedId = 0;
  // One frame of the hover/press state machine.
  void Update(i32 x, i32 y, bool buttonDown);
  // The hover sound of a button (0 stands for sound effect 2).
  u8 HoverSe(u16 id) const;
};

extern ButtonList g_buttons;
extern ButtonList* g_curButtons;
