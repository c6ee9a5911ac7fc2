// The town menu: the commands of the menu bar in each phase of the turn.
#pragma once

#include "engine/types.h"

constexpr int kMenuEntries = 8;
constexpr u8 kMenuEnd = 0xFF;

// One row a menu (the phase); an entry is a list mode - 1, its command button entry + 27; 0xFF ends
// a row early.
extern const u8 kTownMenuTable[3][kMenuEntries];

// The row of menu 1..3, or nullptr for no menu.
const u8* MenuRow(u8 menu);
// The position of the entry in the row, or -1.
int FindMenuEntry(const u8* row, u8 entry);
