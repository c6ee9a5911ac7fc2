#pragma once

#include "engine/types.h"

// One entry of k_index.dat (three entries, slot 0 first).
struct SaveIndexEntry {
  char heroName[17];
  u8 heroChoice;  // the hero's personality + 1; 0 = the slot is empty
  u8 reserved1[2];
  u32 turn;
  u8 reserved2[4];
};
static_assert(sizeof(SaveIndexEntry) == 28);

// 0, or 1 when the file cannot be opened or read.
int ReadSaveIndex(SaveIndexEntry entries[3]);
