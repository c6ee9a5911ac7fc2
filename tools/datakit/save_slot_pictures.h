// The save-slot screen's picture sheet (sel_file): the background with the slot numbers, the slot
// button, the two heroes' portraits, the new-game label and the help bar. Game I's sheet has a starry
// sky, violet slot numbers and the game's name in its header.
#pragma once

#include <vector>

#include "engine/types.h"

std::vector<u8> MakeSaveSlotSheet();
std::vector<u8> MakeSaveSlotSheetGameOne();
