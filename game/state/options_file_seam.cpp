// Stand-in until the options file is built: the default byte, kept in memory only.
#include "game/state/options_file.h"

#include "game/state/records.h"

u8 LoadOptions() { return 3; }
void SaveOptions(u8 options) { g_options = options; }
