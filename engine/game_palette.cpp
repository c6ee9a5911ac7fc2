// The game palette: the window palette with the green ramp and the brighter-screen option, shown by
// the display.
#include "engine/colour_tables.h"
#include "engine/options_byte.h"
#include "engine/window_main.h"

void ApplyGamePalette(int withRamp) {
  CWindMain& w = g_mainWindow;
  if (withRamp == 1) WriteGreenRamp(&w.palette[224]);
  AdjustPaletteBrightness((g_options & OPT_BRIGHTEN) ? 18 : 0);
  w.display.SetColourRange(w.palette, 10, 245);
}
