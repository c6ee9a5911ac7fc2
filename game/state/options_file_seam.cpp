// Stand-in until the options file is built: the default byte, nothing written.
#include "game/state/options_file.h"

u8 LoadOptions() { return 3; }
void SaveOptions(u8) {}
