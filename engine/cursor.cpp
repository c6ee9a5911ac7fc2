/*
 * Draws the cursor with a pulsing highlight or the hand pointer, both timed by g_framesRun. It
 * remembers the draw position for RedrawCursor.
 */
#include "engine/cursor.h"

#include "engine/ck12.h"
#include "engine/frame_step.h"
#include "engine/light_remap.h"

const i8 g_cursorBob[7] = {0, 1, 2, 3, 4, 5, 2};
i32 g_cursorX = 0;
i32 g_cursorY = 0;

void DrawCursor(const SurfaceDesc& target, i32 x, i32 y, int kind, const u8* table) {
  if (g_cursImage.Empty()) return;
  // Runs 0,1,2,3 and then folds back 3,2,1,0, changing every 3 frames, to choose the highlight's
  // light level.
  u32 phase = (g_framesRun / 3) % 8;
  if (phase >= 4) phase = 7 - phase;
  if (kind == 1) {
    g_sceneImage.DrawClipped(target, target, x - 16, y - 20 + g_cursorBob[g_framesRun % 7], kHandPointerFrame);
    // The hand pointer stores an offset position, so RedrawCursor later puts frame 0 at (x-36,
    // y-12).
    g_cursorX = x - 36;
    g_cursorY = y - 12;
    return;
  }
  g_cursImage.DrawRemapped(target, target, x, y, kind, table);
  if (kind == 0 && g_cursImage.FrameCount() > 2) {
    // Frame 2 is drawn over frame 0 only when the picture has a third frame.
    g_cursImage.DrawRemapped(target, target, x, y, 2, g_lightRemap[phase]);
  }
  g_cursorX = x;
  g_cursorY = y;
}

void RedrawCursor(const SurfaceDesc& target) {
  if (g_cursImage.Empty()) return;
  // Light level 15 dims the remembered frame 0.
  g_cursImage.DrawRemapped(target, target, g_cursorX, g_cursorY, 0, g_lightRemap[15]);
}
