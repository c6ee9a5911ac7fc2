// What the command line chose for a trade started with the program, and the choice of save data.
// The program's spine (program/command_line.cpp, program/game_data_select.cpp) defines them; the
// trade reads them.
#pragma once

#include <string>

#include "engine/types.h"

extern u8 g_launchMode;        // 0 none, 1 host ("/sv"), 2 client ("/ip")
extern char g_playerName[128];  // own player name for the trade
extern char g_peerIpText[39];   // the address given after "/ip"

// The longest player name kept: what reaches a trade partner intact.
constexpr std::size_t kPlayerNameMax = 91;

// Picks a save slot (asking only when more than one is used) and loads it; its result, or -1.
int SelectAndLoadGameData();
