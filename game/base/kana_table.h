// The name entry's table of katakana: 100 entries in two blocks of 5 columns by 10 rows, read row by
// row. A blank entry (the full-width space) has no button; the last entry is the backspace ("BS").
#pragma once

#include "engine/types.h"

constexpr int kKanaEntries = 100;
constexpr int kKanaColumns = 5;
constexpr int kKanaRows = 10;
constexpr int kKanaBackspaceEntry = 99;
// Entry k has button id kFirstKanaButton + k.
constexpr u16 kFirstKanaButton = 16;

// The entry's text in code page 932 (two bytes and a NUL); nullptr outside 0..99.
const char* KanaEntry(int entry);
// The same entry as UTF-8 (for pictures drawn outside the game).
const char* KanaEntryUtf8(int entry);
// True for the full-width blanks, which get no button.
bool IsKanaBlank(int entry);
// Where the entry's button lies: block 1 from x 101, block 2 from x 276, rows from y 101, 25 pixels apart.
void KanaButtonPosition(int entry, i32* x, i32* y);
