// Game I's tutorial: a new game explains the base over six pages, showing the list window and the
// map of the dungeons between them; the first free phase explains the map.
#if KESTREL_GAME == 1
#include <initializer_list>

#include "engine/ck12.h"
#include "engine/input.h"
#include "engine/sound.h"
#include "engine/surface.h"
#include "engine/transition.h"
#include "game/base/base_scene.h"
#include "game/base/base_sounds.h"
#include "game/base/help_widgets.h"
#include "game/base/town_game1.h"

namespace {

constexpr i32 kMapFrames[] = {106, 107, 108, 109};
constexpr int kHelpFirstFreePhase = 69;
constexpr i32 kListOverlay = 4;
constexpr i32 kFreeOverlay = 2;

// Pages of the scene picture, each until a click; 0 or -1.
int ShowPages(std::initializer_list<i32> pages) {
  for (const i32 page : pages) {
    if (ShowHelpPicture(g_sceneImage, page, nullptr, nullptr) == -1) return -1;
  }
  return 0;
}

int NewGameTutorial() {
  PlaySe(kSePage, 0);
  if (ShowPages({98, 99, 100}) == -1) return -1;
  DrawHeaderBar(g_backBuffer, g_backBuffer, kListOverlay);
  if (RunTransition(g_backBuffer, kTransDissolve, nullptr, 60) == -1) return -1;
  if (ShowPages({101, 102}) == -1) return -1;
  DrawHeaderBar(g_backBuffer, g_backBuffer, kFreeOverlay);
  DrawTutorialBackdrop(g_backBuffer, 0);
  if (RunTransition(g_backBuffer, kTransDissolve, nullptr, 50) == -1) return -1;
  if (ShowPages({105}) == -1) return -1;
  DrawHeaderBar(g_backBuffer, g_backBuffer, 0);
  return RunTransition(g_backBuffer, kTransDissolve, nullptr, 50);
}

}  // namespace

void DrawTutorialBackdrop(const SurfaceDesc& surface, int checker) {
  for (const i32 frame : kMapFrames) g_sceneImage.DrawClipped(surface, surface, 0, 0, frame);
  if (!checker) return;
  for (const i32 frame : kMapFrames) g_sceneImage.DrawChecker(surface, surface, 0, 0, frame);
}

int ShowTutorial(i32 set) {
  ResetInput();
  int result = 0;
  if (set == 0) {
    result = NewGameTutorial();
  } else if (set == 1) {
    result = ShowHelpPicture(g_helpImage, kHelpFirstTurn, BlinkRowOne, nullptr);
  } else if (set == 4) {
    result = ShowHelpPicture(g_helpImage, kHelpFirstFreePhase, nullptr, nullptr);
  }
  if (result == -1) return -1;
  ResetInput();
  return 0;
}
#endif
