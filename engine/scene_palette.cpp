// Each scene brings its own palette: the one that frame 0 of its cursor picture names.
#include "engine/ck12.h"
#include "engine/colour_tables.h"
#include "engine/display.h"
#include "engine/window_main.h"

void ApplyScenePalette(int withRamp) {
  K12Frame frame;
  const u8* block = g_cursImage.GetFrame(0, &frame) ? g_cursImage.Palette(frame.palette) : nullptr;
  if (block) {
    for (int i = 10; i <= 245; ++i) {
      g_mainWindow.palette[i] = Rgb{block[3 * i], block[3 * i + 1], block[3 * i + 2]};
    }
  }
  ApplyGamePalette(withRamp);
}
