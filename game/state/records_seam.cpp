// Stand-in storage for the company records until they are built.
#include "game/state/records.h"

GameProgress g_progress;
u8 g_options;
