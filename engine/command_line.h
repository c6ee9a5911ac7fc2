#pragma once

#include <string>

#include "engine/types.h"

extern u8 g_launchMode;        // 0 none, 1 host ("/sv"), 2 client ("/ip")
extern char g_playerName[128];  // own player name for the trade
extern char g_peerIpText[39];   // the address given after "/ip"

// The longest player name kept: what reaches a trade partner intact.
constexpr std::size_t kPlayerNameMax = 91;

// 0 when the game is to start normally, -1 when a trade session ran and the program is to close.
int HandleCommandLine(const std::string& commandLine);
// Picks a save slot (asking only when more than one is used) and loads it; its result, or -1.
int SelectAndLoadGameData();
