// Before the save-slot screen: when no save exists, offers to copy game I's index and slot files
// from a folder the player chooses.
#pragma once

#include <string>

// 0 goes on to the save-slot screen, 1 stays at the title.
int EnsureSavesOrImportGameOne();
// The index and at least one slot file open in the program's folder.
bool HasOwnSaves();
// Copies the chosen index and the slot files beside it into the program's folder; a file that is
// already ours (the same file) is left as it is. 0 when the index and at least one slot are in
// place, else 1 (after the message).
int ImportGameOneSaves(const std::string& chosenIndex);
