#pragma once

#include <string>

namespace plat {

// The program's own entry: receives the command line (the arguments joined by blanks, as CP932) and
// returns the exit code.
using ProgramMain = int (*)(const std::string& commandLineCp932);

// Chooses the backend (the script driver when KESTREL_SCRIPT is set, else the SDL backend), runs the
// program, writes the exit line of the event log and shuts the backend down.
int RunProgram(int argc, char** argv, ProgramMain programMain);

}  // namespace plat
