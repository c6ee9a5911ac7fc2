/*
 * Runs the title scene: the maker's logo, then the title picture with its start and quit buttons.
 * EnterTitleScene runs the logo sequence, loads the title images, adds both buttons disabled and
 * enables them only after the melt-in. It then ensures a cursor task exists, and queues the draw
 * and input tasks. HandleTitleInput maps a click, Enter or Esc to a button. Quit fades out and
 * returns -1. Start suspends the cursor, fades, and queues EnterSaveSlotScene under the scene-draw
 * task id; in the second game this happens only once saves exist or an import succeeds.
 */
#include "game/base/title_scene.h"

#include <cstring>

#include "engine/buttons.h"
#include "engine/ck12.h"
#include "engine/display.h"
#include "engine/input.h"
#include "engine/options_byte.h"
#include "engine/sound.h"
#include "engine/surface.h"
#include "engine/task_list.h"
#include "game/base/game_one_import.h"
#include "game/base/save_slot_scene.h"
#include "game/scene/scene_loading.h"
#include "game/scene/scene_services.h"
#include "game/scene/scene_tasks.h"

namespace {

constexpr u16 kStartButton = 1;
constexpr u16 kQuitButton = 2;
#if KESTREL_GAME == 1
// The button positions and the first full-screen logo wait differ between the two games.
constexpr i32 kButtonX = 251, kStartY = 273, kQuitY = 312;
constexpr u32 kLogoFirstWaitFullScreen = 1300;
#else
constexpr i32 kButtonX = 252, kStartY = 282, kQuitY = 323;
constexpr u32 kLogoFirstWaitFullScreen = 100;
#endif

bool FullScreenOption() { return (g_options & OPT_FULLSCREEN) != 0; }

}  // namespace

int PlayLogoSequence() {
  if (LoadLogoImages() == -1 || ClearAndPresent() == -1) return -1;
  // The back buffer is filled with colour index 16, one byte per pixel. The size_t casts keep
  // width × height from overflowing int.
  if (g_backBuffer.bits) {
    std::memset(g_backBuffer.bits, 16,
                static_cast<std::size_t>(g_backBuffer.width) * static_cast<std::size_t>(g_backBuffer.height));
  }
  K12Frame logo;
  if (g_cursImage.GetFrame(0, &logo)) {
    // The logo is centred on 640 × 480: a 200 × 100 frame lands at (220, 190). If the frame is
    // missing, nothing is drawn.
    g_cursImage.DrawClipped(g_backBuffer, g_backBuffer, (640 - logo.width) / 2, (480 - logo.height) / 2, 0);
  }
  if (FullScreenOption()) {
    ResetInput();
    if (WaitMsOrKey(kLogoFirstWaitFullScreen) == -1) return -1;
  }
  PlaySe(19, 0);
  ResetInput();
  // Input is cleared before each wait, so only a key pressed during that wait can cut it short.
  if (MeltInScene(4, -1) == -1 || PresentFrame(1) == -1) return -1;
  ResetInput();
  if (WaitMsOrKey(500) == -1) return -1;
  ResetInput();
  if (PresentFrame(1) == -1) return -1;
  if (FullScreenOption()) {
    ResetInput();
    if (WaitMsOrKey(500) == -1) return -1;
  }
  // The logo melts into colour 16, the same index the back buffer was filled with.
  if (MeltToColour(0, 16) == -1) return -1;
  ResetInput();
  return 0;
}

i32 EnterTitleScene(i32) {
  ResetInput();
  if (WaitMs(100) == -1) return -1;
#if KESTREL_GAME != 1
  // In full screen, the second game shows a cleared screen for 1400 ms first.
  if (FullScreenOption()) {
    if (ClearAndPresent() == -1 || WaitMs(1400) == -1) return -1;
  }
#endif
  if (PlayBgm(0, 1, 0) == -1 || WaitMs(100) == -1) return -1;
  if (PlayLogoSequence() == -1 || LoadTitleImages() == -1) return -1;

  PlaySe(11, 0);
  g_buttons.Clear();
  // Both buttons start disabled so that they cannot be clicked during the melt-in.
  if (g_buttons.Add(kStartButton, kButtonX, kStartY, &g_sceneImage, 1, kButtonDisabled, 0) == -1 ||
      g_buttons.Add(kQuitButton, kButtonX, kQuitY, &g_sceneImage, 2, kButtonDisabled, 0) == -1) {
    return -1;
  }
  // The cursor task is queued only if it is absent, and it is resumed either way because the quit
  // and start paths suspend it.
  if (!g_tasks.FindById(kTaskCursor) &&
      QueueSceneTask(kTaskCursor, TASK_FN(DrawMouseCursor), kPriorityCursor) == -1) {
    return -1;
  }
  g_tasks.Resume(kTaskCursor);
  if (MeltInScene(0, 0) == -1) return -1;
  g_buttons.SetState(kStartButton, kButtonNormal);
  g_buttons.SetState(kQuitButton, kButtonNormal);

  if (QueueSceneTask(kTaskSceneDraw, TASK_FN(DrawTitleScene), kPrioritySceneDraw) == -1 ||
      QueueSceneTask(kTaskSceneInput, TASK_FN(HandleTitleInput), kPrioritySceneInput) == -1) {
    return -1;
  }
  return 1;
}

i32 DrawTitleScene(i32) {
  // The whole title picture, frame 0, is drawn at (0, 0), then the buttons over it.
  g_sceneImage.DrawClipped(g_screen, g_screen, 0, 0, 0);
  g_buttons.DrawAll();
  return 0;
}

i32 HandleTitleInput(i32) {
  u16 choice = g_buttons.ClickedId();
  if (choice == 0) {
    // A click takes priority over keys. The keys are matched with ==, so a combination of keys
    // selects nothing.
    if (g_inputKeys == kInEnter) choice = kStartButton;
    if (g_inputKeys == kInEsc) choice = kQuitButton;
  }
  if (choice == 0) return 0;

  if (choice == kQuitButton) {
    PlaySe(0, 0);
    StopBgm();
    g_tasks.Suspend(kTaskCursor);
    // The melt's result is ignored because -1 is returned anyway.
    MeltToColour(0, 16);
    return -1;
  }

#if KESTREL_GAME != 1
  if (EnsureSavesOrImportGameOne() != 0) {
    // While the save check answers nonzero, the title stays up with its hover state reset.
    g_buttons.ResetHot();
    return 0;
  }
#endif
  g_tasks.Suspend(kTaskCursor);
  PlaySe(0, 0);
  if (MeltToColour(0, 16) == -1) return -1;
  g_buttons.Clear();
  ResetInput();
  // The save-slot scene is queued under the scene-draw id only after the fade, the button clear
  // and the input reset.
  if (QueueSceneTask(kTaskSceneDraw, TASK_FN(EnterSaveSlotScene), kPrioritySceneDraw) == -1) return -1;
  return 1;
}
