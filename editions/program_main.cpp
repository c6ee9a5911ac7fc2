/*
 * Hands the command line and WinMain to plat::RunProgram and returns its result.
 */
#include "platform/run.h"
#include "program/startup.h"

int main(int argc, char** argv) { return plat::RunProgram(argc, argv, &WinMain); }
