// The save-slot screen's picture sheet (sel_file): the background with the slot numbers, the slot
// button, the two heroes' portraits, the new-game label and the help bar.
#pragma once

#include <vector>

#include "engine/types.h"

std::vector<u8> MakeSaveSlotSheet();
