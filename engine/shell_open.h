#pragma once

#include <string>

// Opens a file or an address with its associated program; 0, or -1 when none could be started.
int ShellOpen(const std::string& path);
