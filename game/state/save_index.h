// The save index k_index.dat: three entries of 28 bytes, slot 0 first, that summarise the save
// slots for the save-slot screen.
#pragma once

#include <cstddef>

#include "engine/types.h"
#include "game/state/records.h"

// The index file in the data folder.
constexpr const char* kIndexName = "k_index.dat";

struct SaveIndexEntry {
  char heroName[17];
  u8 heroChoice;  // the hero's personality + 1; 0 = the slot is empty
  u8 reserved1[2];
  u32 turn;
  u8 reserved2[4];
};
static_assert(sizeof(SaveIndexEntry) == 28);
static_assert(offsetof(SaveIndexEntry, heroName) == 0);
static_assert(offsetof(SaveIndexEntry, heroChoice) == 17);
static_assert(offsetof(SaveIndexEntry, reserved1) == 18);
static_assert(offsetof(SaveIndexEntry, turn) == 20);
static_assert(offsetof(SaveIndexEntry, reserved2) == 24);

constexpr int kSaveSlots = 3;

// Reads the 84 bytes of the index into the entries. 0, or 1 when the file cannot be opened or is
// shorter (the entries are then untouched).
int ReadSaveIndex(SaveIndexEntry entries[3]);
// When slot is 0..2, first refreshes that entry from the current game; then writes the index.
// 0, or 1 when it cannot be written (after the message).
int WriteSaveIndex(SaveIndexEntry entries[3], int slot);
// Empties the slot's entry in the index file and keeps the others; WriteSaveIndex's answer.
int ClearSaveIndexEntry(int slot);

// The index as the save files bear it out, for showing the slots and for writing the index back.
// When the index cannot be read whole, each entry is made from its slot's save file (an empty entry
// where the file is missing or damaged). Otherwise a used entry that disagrees with its intact save
// file is made from the save, and an empty one takes the entry of the index left under its
// temporary name when that entry matches the slot's save (a save stopped between its renames); an
// empty entry beside a save is otherwise a deleted slot and stays empty. Only reads the files.
// 0 when the entries are the index's own, 1 when any was rebuilt.
int ReadOrRebuildSaveIndex(SaveIndexEntry entries[3]);

// The entry that describes a game: the hero's name (cut to fit), personality + 1 and the turn.
void FillSaveIndexEntry(SaveIndexEntry* entry, const UnitRecord& hero, u32 turn);
// The entry of the current game.
void FillSaveIndexEntry(SaveIndexEntry* entry);
