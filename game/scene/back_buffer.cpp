/*
 * Copies the back buffer onto the screen row by row, over only the rows and columns both surfaces
 * have.
 */
#include "game/scene/back_buffer.h"

#include <algorithm>
#include <cstring>

#include "engine/surface.h"

void ShowBackBuffer() {
  if (!g_screen.bits || !g_backBuffer.bits) return;
  // Each row starts at y times its own surface's width, one byte a pixel, so differing widths stay
  // aligned.
  const i32 rows = std::min(g_screen.height, g_backBuffer.height);
  const i32 width = std::min(g_screen.width, g_backBuffer.width);
  for (i32 y = 0; y < rows; ++y) {
    std::memcpy(g_screen.bits + y * g_screen.width, g_backBuffer.bits + y * g_backBuffer.width,
                static_cast<std::size_t>(width));
  }
}
