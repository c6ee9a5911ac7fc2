/*
 * The process entry: plat::RunProgram runs LauncherMain with the arguments.
 */
#include "launcher/launcher.h"
#include "platform/run.h"

int main(int argc, char** argv) { return plat::RunProgram(argc, argv, &LauncherMain); }
