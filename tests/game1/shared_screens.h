// The dungeon tests' sequences draw into the shared screen and back buffer, build the colour-remap
// tables, run the frame timer on their fake clock and leave the last full-screen picture's number
// behind. Other suites of the same test program start from the state they knew: the screens
// cleared, the tables as they were, the frame timer to be started again.
#pragma once

#include <algorithm>
#include <cstring>

#include "engine/colour_tables.h"
#include "engine/frame_step.h"
#include "engine/surface.h"
#include "game/dungeon/dungeon_screen.h"

struct SavedColourTables {
  SavedColourTables() {
    std::memcpy(light, g_lightRemap, sizeof light);
    std::memcpy(tint, g_tintTables, sizeof tint);
    std::memcpy(flash, g_flashTables, sizeof flash);
  }
  void Restore() const {
    std::memcpy(g_lightRemap, light, sizeof light);
    std::memcpy(g_tintTables, tint, sizeof tint);
    std::memcpy(g_flashTables, flash, sizeof flash);
  }
  u8 light[kLightLevels][256];
  u8 tint[kTintTables][256];
  u8 flash[kFlashTables][256];
};

inline void ClearSharedScreens() {
  ResetFrameTimer();
  for (const SurfaceDesc* s : {&g_screen, &g_backBuffer})
    if (s->bits != nullptr) std::fill(s->bits, s->bits + s->width * s->height, u8{0});
  g_pictureIndex = 0;
}
