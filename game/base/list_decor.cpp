// Decorations of the list window: crest recipes, the empty-list notice and the pulsing selection
// frame.
#include "engine/ck12.h"
#include "engine/text_draw.h"
#include "game/base/base_scene.h"
#include "game/base/text_widgets.h"
#include "game/state/game_tables.h"

namespace {

// Crest 0 and anything from kCrestCount up draw no icon.
bool IsCrest(i32 crest) { return crest >= 1 && crest < kCrestCount; }

}  // namespace

void DrawCrestRecipe(const SurfaceDesc& s, i32 x, i32 y, i32 crest) {
  if (!IsCrest(crest)) return;
  const CrestFusion& fusion = g_crestFusion[crest];
  g_sceneImage.Draw(s, x, y, kCrestIconFrame + crest);
  // Each sign starts 20 pixels right of the icon before it and 5 pixels lower; the next icon
  // starts where the sign ends.
  const i32 second = DrawAsciiText(s, x + 20, y + 5, "+", 0);
  if (IsCrest(fusion.required)) g_sceneImage.Draw(s, second, y, kCrestIconFrame + fusion.required);
  const i32 third = DrawAsciiText(s, second + 20, y + 5, "=", 0);
  if (IsCrest(fusion.next)) g_sceneImage.Draw(s, third, y, kCrestIconFrame + fusion.next);
}

void DrawEmptyListNotice(const SurfaceDesc& s, i32 frame) {
  g_sceneImage.DrawClipped(s, s, 277, 202, frame);
  FrameRect(s, 271, 202, 180, 24, 239);
}

void DrawSelectionFrame(const SurfaceDesc& s, const Rect& r) {
  const u8 b = g_listWindow.blinkPhase;
  // blinkPhase runs from 0 to 4, and the two frames' colours move in opposite directions: at 4 the
  // outer is 186 and the inner 126.
  FrameRect(s, r.x - 1, r.y - 1, r.width + 2, r.height + 2, static_cast<u8>(190 - b));
  FrameRect(s, r.x, r.y, r.width, r.height, static_cast<u8>(122 + b));
}
