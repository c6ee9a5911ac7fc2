// What a message box is as a dialog of the toolkit: its buttons by type code, what Enter, Esc, the
// close box and the buttons answer. (The SDL backend lays it out; scripts and the fake answer boxes
// without it.)
#pragma once

#include <vector>

#include "platform/dialog.h"
#include "platform/msgbox.h"

namespace plat {

constexpr int kIdYes = 6;
constexpr int kIdNo = 7;

struct BoxButton {
  int id;
  const char* textUtf8;
};

// The buttons of the type code's low nibble, the default one first.
std::vector<BoxButton> MessageBoxButtons(int typeCode);
// "warning", "question", "error" for the icon bits 0x80, 0x40, 0x20 (the stop icon first); or null.
const char* MessageBoxIcon(int typeCode);
// Ends the box with the id of the button pressed. Esc and the close box answer Cancel where there is
// one and OK in a box that has only OK; in a Yes/No box they do nothing.
DialogProc MessageBoxProcedure(int typeCode);
// The answer for the box's result (-1, ended by a quit: Closed).
BoxAnswer MessageBoxAnswer(int result);

}  // namespace plat
