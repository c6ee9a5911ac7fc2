// Opening within the platform layer: open(2) without waiting, keeping only regular files. A FIFO or
// a device in place of a game file would hold its reader or writer forever (a FIFO with no writer,
// or with no reader). The descriptor goes back to blocking reads and writes.
#pragma once

#include "platform/files.h"

namespace plat {

// The descriptor (close-on-exec), or -1 when the path does not open or is not a regular file.
int OpenRegularFile(const char* path, int flags);

// What the tests' file-step hook answers; true when none is set.
bool FileStepAllowed(FileStep step);

}  // namespace plat
