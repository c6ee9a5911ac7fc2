/*
 * Shared scene helpers: melts of the back buffer onto the screen, a plain-colour melt followed by
 * a cleared screen, and the mouse-cursor frame task.
 */
#include "game/scene/scene_services.h"

#include <cstring>

#include "engine/ck12.h"
#include "engine/cursor.h"
#include "engine/display.h"
#include "engine/input.h"
#include "engine/surface.h"
#include "engine/transition.h"

int MeltInScene(i32 extraMs, i32 picture) {
  if (picture >= 0) g_sceneImage.DrawClipped(g_backBuffer, g_backBuffer, 0, 0, picture);
  // The step time is cut to 16 bits.
  return RunTransition(g_backBuffer, kTransMelt, nullptr, static_cast<u16>(30 + extraMs));
}

int MeltToColour(i32 extraMs, u8 colour) {
  // Without back-buffer pixels the fill is skipped but the melt still runs.
  if (g_backBuffer.bits) {
    std::memset(g_backBuffer.bits, colour,
                static_cast<std::size_t>(g_backBuffer.width) * static_cast<std::size_t>(g_backBuffer.height));
  }
  // The screen is cleared only when the melt succeeds.
  if (RunTransition(g_backBuffer, kTransMelt, nullptr, static_cast<u16>(20 + extraMs)) == -1) return -1;
  return ClearAndPresent();
}

int ClearAndPresent() {
  ClearScreen();
  return PresentFrame(1);
}

i32 DrawMouseCursor(i32) {
  DrawCursor(g_screen, g_mouseX, g_mouseY, 0, nullptr);
  return 0;
}
