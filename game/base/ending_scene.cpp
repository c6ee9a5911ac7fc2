// The ending scene: its melt-in, the staff roll's own loop, the last picture and the way back to the
// base. Game I's entry, pages and play-time picture are in ending_scene_game1.cpp.
#include "game/base/ending_scene.h"

#include "engine/ck12.h"
#include "engine/display.h"
#include "engine/frame_step.h"
#include "engine/input.h"
#include "engine/message_pump.h"
#include "engine/sound.h"
#include "engine/surface.h"
#include "engine/task_list.h"
#include "game/base/base_scene.h"
#include "game/scene/scene_loading.h"
#include "game/scene/scene_services.h"
#include "game/scene/scene_tasks.h"
#include "game/state/play_time.h"
#include "platform/clock.h"

namespace {

constexpr i32 kOverlayPicture = 0;     // drawn over everything
constexpr i32 kBackgroundPicture = 8;
#if KESTREL_GAME != 1
constexpr i32 kLastPicture = 10;
#endif
constexpr i32 kStaffRollPicture = 11;
#if KESTREL_GAME == 1
constexpr i32 kLeadPicture = 9;        // scrolls up one screen height ahead of the roll
#endif
constexpr u8 kBlack = 16;
// Holding any of these keys moves the roll two pixels each pass without waiting for the frame
// tick.
constexpr u16 kRollFastKeys = kInRight | kInEsc | kInShift;
constexpr u16 kLeaveKeys = kInLeft | kInRight | kInSpace | kInEnter | kInEsc;

// The last picture stays on the screen: the scene's draw task draws nothing.
i32 IdleEndingTask(i32) { return 0; }

}  // namespace

// The draw task is replaced by one that draws nothing, so the last presented picture stays up. The
// input task waits for a leave key.
int QueueEndingWaitTasks() {
  if (QueueSceneTask(kTaskSceneDraw, TASK_FN(IdleEndingTask), kPrioritySceneDraw) == -1) return -1;
  return QueueSceneTask(kTaskSceneInput, TASK_FN(HandleEndingInput), kPrioritySceneInput) == -1 ? -1 : 0;
}

void DrawStaffRollFrame(i32 y) {
  // The roll's window spans the full width from y 21 to y 452 (21 + 431). Roll pictures are
  // clipped to it, while the background and the overlay use the whole screen.
  const SurfaceDesc rollClip{g_screen.bits, 0, 21, 640, 431, g_screen.colourKey};
  ClearScreen();
  g_sceneImage.DrawClipped(g_screen, g_screen, 0, 0, kBackgroundPicture);
#if KESTREL_GAME == 1
  g_sceneImage.DrawClipped(g_screen, rollClip, 0, y - 480, kLeadPicture);
#endif
  g_sceneImage.DrawClipped(g_screen, rollClip, 0, y, kStaffRollPicture);
  g_sceneImage.DrawClipped(g_screen, g_screen, 0, 0, kOverlayPicture);
}

int ScrollStaffRoll() {
  K12Frame roll;
  // A missing frame counts as height 0. In game II, a height of 2000 gives end 28 - 2000 = -1972:
  // y runs from 456 down while y > -1972, so the roll stops once its bottom, y + 2000, reaches 28.
  const i32 height = g_sceneImage.GetFrame(kStaffRollPicture, &roll) ? roll.height : 0;
  const i32 end = kStaffRollEnd - height;
  i32 y = kStaffRollTop;
  while (y > end) {
    PollInput();
    DrawStaffRollFrame(y);
    if (PresentFrame(1) == -1) return -1;
    // Only the slow path waits for the frame tick. Until the tick is due it sleeps 1 ms and pumps
    // messages, and the continue skips the hotkey check.
    if ((g_inputKeys & kRollFastKeys) != 0) {
      y -= 2;
    } else {
      if (!IsFrameDue()) {
        plat::SleepMs(1);
        if (PumpMessages() == -1) return -1;
        continue;
      }
      y -= 1;
    }
    HandleGlobalHotkeys(0);
  }
  return 0;
}

int ShowPictureWithFades(i32 pictureA, i32 pictureB, i32 pictureC, u32 waitMs) {
  // The pictures are composed on the back buffer over black and then melted in. Input is reset
  // around each wait so that a key pressed in one stage does not cut the next one short.
  ResetInput();
  const SurfaceDesc& back = g_backBuffer;
  FillRect(back, 0, 0, back.width, back.height, kBlack);
  if (pictureA >= 0) g_sceneImage.DrawClipped(back, back, 0, 0, pictureA);
  if (pictureB >= 0) g_sceneImage.DrawClipped(back, back, 0, 0, pictureB);
  if (MeltInScene(2, -1) == -1) return -1;
  ResetInput();
  if (WaitMsRunningGlobalKeys(1500) == -1) return -1;
  ResetInput();
  if (pictureC >= 0) {
    PlaySe(17, 0);
    g_sceneImage.DrawClipped(back, back, 0, 0, pictureC);
    if (MeltInScene(5, -1) == -1) return -1;
  }
  ResetInput();
  if (WaitMsRunningGlobalKeys(waitMs) == -1) return -1;
  ResetInput();
  return 0;
}

#if KESTREL_GAME != 1
int ShowLastEndingPicture() {
  ResetInput();
  if (ShowPictureWithFades(kLastPicture, -1, -1, 2000) == -1) return -1;
  ResetInput();
  // Play time is booked only after the picture has settled, and then the frame is presented.
  UpdatePlayTime();
  return PresentFrame(1) == -1 ? -1 : 0;
}

i32 EnterEndingScene(i32) {
  // The frame interval is set first so that the melt and the roll run at the ending's pace.
  g_frameInterval = kEndingFrameInterval;
  if (LoadEndingImages() == -1) return -1;
  PlayBgm(1, 1, 0);
  PlaySe(9, 0);
  const SurfaceDesc& back = g_backBuffer;
  FillRect(back, 0, 0, back.width, back.height, kBlack);
  g_sceneImage.DrawClipped(back, back, 0, 0, kBackgroundPicture);
  g_sceneImage.DrawClipped(back, back, 0, 0, kOverlayPicture);
  if (MeltInScene(2, -1) == -1) return -1;
  ResetInput();
  if (ScrollStaffRoll() == -1) return -1;
  PlaySe(11, 0);
  if (ShowLastEndingPicture() == -1) return -1;
  // Answers 1 once the wait tasks are queued, and -1 on any failure.
  return QueueEndingWaitTasks() == -1 ? -1 : 1;
}
#endif

i32 HandleEndingInput(i32) {
  if ((g_inputKeys & kLeaveKeys) == 0) return 0;
  return LeaveEndingScene() == -1 ? -1 : 1;
}

int LeaveEndingScene() {
  // The screen melts to black before the base's entry is queued as the draw task.
  if (MeltToColour(1, kBlack) == -1) return -1;
  return QueueSceneTask(kTaskSceneDraw, TASK_FN(EnterBaseScene), kPrioritySceneDraw) == -1 ? -1 : 0;
}
