// The save file of one slot: k_save1.dat .. k_save3.dat beside the program.
#pragma once

#include <string>

#include "game/state/save_container.h"

// The path of slot 0..2's file.
std::string SaveSlotPath(int slot);
// Reads the slot's file and unpacks it into image. Never touches the game's records.
SaveFault ReadSaveSlotFile(int slot, SaveImage* image);
