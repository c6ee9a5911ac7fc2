// The save-slot screen: one of the three slots is loaded, or a new game starts in an empty one; a
// right click on a used slot asks whether to delete it.
#pragma once

#include "engine/types.h"
#include "game/state/save_index.h"

// The save index as the screen shows it, and the slot awaiting the delete confirmation.
struct SlotSummaries {
  SaveIndexEntry entries[kSaveSlots];
  u8 pendingDelete;
};
extern SlotSummaries g_slotSummaries;

// The save-slot screen's set-up task (frame task 4), queued by the title; 1, or -1.
i32 EnterSaveSlotScene(i32 counter);
// Draw task (4); also called with 1 before the delete question (without the help bar). Answers 2.
i32 DrawSaveSlotScene(i32 counter);
// Input task (5): 0 stay, 1 the scene was left, -1 fatal.
i32 HandleSaveSlotInput(i32 counter);
// Zeroes the summaries and reads the save index into them (a missing index leaves three empty
// slots); answers 0.
int LoadSlotSummaries();
// Loads a save slot for play; 0, or -1 (fatal, after the message when the file was refused).
int LoadGameFromSlot(int slot);
// Starts a new company in the slot.
void StartNewGameInSlot(int slot);
// Marks the slot empty on the screen and in the index; the save file stays on disk.
void DeleteSaveSlot(int slot);
