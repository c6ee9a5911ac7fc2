// The program's command line: a trade started with the program ("/sv name", "/ip address name").
#pragma once

#include <string>

// 0 when the game is to start normally, -1 when a trade session ran and the program is to close.
int HandleCommandLine(const std::string& commandLine);
