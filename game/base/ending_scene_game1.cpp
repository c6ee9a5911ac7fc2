// Game I's ending: five timed pages of pictures under the ending music, the staff roll under the
// title music with its leading picture, and the last picture with the company's total play time.
// The roll's loop, the fades and the way back to the base are shared with game II (ending_scene.cpp).
#if KESTREL_GAME == 1
#include <cstdio>

#include "engine/display.h"
#include "engine/frame_step.h"
#include "engine/input.h"
#include "engine/sound.h"
#include "engine/surface.h"
#include "engine/text_draw.h"
#include "game/base/ending_scene.h"
#include "game/scene/scene_loading.h"
#include "game/state/play_time.h"
#include "game/state/records.h"

namespace {

constexpr i32 kLastPicture = 10;

struct EndingPage {
  int sound;
  i32 pictureA;  // -1: none
  i32 pictureB;
  i32 pictureC;  // -1: none
  u32 waitMs;    // after the last picture of the page
};

// Picture 0, the frame, lies under the page's first picture from the second page on.
constexpr EndingPage kEndingPages[] = {
    {10, -1, 1, -1, 3000},
    {9, 0, 2, 3, 10500},
    {9, 0, 4, 5, 16000},
    {9, 0, 6, 7, 8500},
    {11, 0, 8, 9, 1500},
};

}  // namespace

std::string FormatPlayTime(u32 seconds) {
  char text[48];
  std::snprintf(text, sizeof text, "Play Time = %u:%02u:%02us", seconds / 3600, seconds % 3600 / 60, seconds % 60);
  return text;
}

int PlayEndingPages() {
  ResetInput();
  if (WaitMsRunningGlobalKeys(1000) == -1) return -1;
  ResetInput();
  for (const EndingPage& page : kEndingPages) {
    PlaySe(page.sound, 0);
    if (ShowPictureWithFades(page.pictureA, page.pictureB, page.pictureC, page.waitMs) == -1) return -1;
  }
  ResetInput();
  if (WaitMsOrKey(1500) == -1) return -1;
  ResetInput();
  return 0;
}

int ShowEndingPlayTime() {
  ResetInput();
  if (ShowPictureWithFades(kLastPicture, -1, -1, 2000) == -1) return -1;
  ResetInput();
  UpdatePlayTime();
  DrawAsciiText(g_screen, 64, 422, FormatPlayTime(g_progress.playSeconds).c_str(), 0);
  return PresentFrame(1) == -1 ? -1 : 0;
}

i32 EnterEndingScene(i32) {
  g_frameInterval = kEndingFrameInterval;
  if (LoadEndingImages() == -1) return -1;
  PlayBgm(17, 1, 0);
  if (PlayEndingPages() == -1) return -1;
  PlayBgm(1, 1, 0);
  ResetInput();
  if (WaitMs(1000) == -1) return -1;
  ResetInput();
  if (ScrollStaffRoll() == -1) return -1;
  PlaySe(11, 0);
  if (ShowEndingPlayTime() == -1) return -1;
  return QueueEndingWaitTasks() == -1 ? -1 : 1;
}

#endif
