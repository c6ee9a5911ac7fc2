/*
 * Frame task that fills the screen with colour 31, then draws scene frame 36 at x 0, y 190.
 */
#include "engine/ck12.h"
#include "engine/surface.h"
#include "game/dungeon/floor_life_cycle.h"

i32 DrawWhiteScreen(i32) {
  constexpr u8 kWhite = 31;
  FillRect(g_screen, 0, 0, 640, 480, kWhite);
  g_sceneImage.DrawClipped(g_screen, g_screen, 0, 190, 36);
  return 0;
}
