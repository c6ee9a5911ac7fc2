// Stand-in until the remap tables and palette ramps are built: the window palette is shown as it is.
#include "engine/colour_tables.h"

#include "engine/window_main.h"

void BuildColourTables() {}

void ApplyGamePalette(int) { g_mainWindow.display.SetColourRange(g_mainWindow.palette, 10, 245); }
