// The program's entry and the engine's one-time set-up.
#pragma once

#include <string>

#include "engine/types.h"

// Start-up, message loop and exit; returns the exit code.
int WinMain(const std::string& commandLineCp932);
int InitGame();
int InitScreen();
