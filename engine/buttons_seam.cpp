// Stand-in until the button list is built: an empty list that never has a hot button.
#include "engine/buttons.h"

ButtonList g_buttons;
ButtonList* g_curButtons = &g_buttons;

void ButtonList::Update(i32, i32, bool) {}
u8 ButtonList::HoverSe(u16) const { return 0; }
