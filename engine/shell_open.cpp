/*
 * Turns the platform's open-with-associated-program success into 0, and failure into -1.
 */
#include "engine/shell_open.h"

#include "platform/system.h"

int ShellOpen(const std::string& path) { return plat::OpenWithAssociatedProgram(path) ? 0 : -1; }
