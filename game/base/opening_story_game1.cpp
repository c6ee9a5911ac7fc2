// Game I's opening story: after a new game is started in an empty slot, the story's text rolls up
// over its background one line a frame; buttons and keys speed it up, Esc skips it; then the hero
// choice follows.
#if KESTREL_GAME == 1
#include <cstring>

#include "engine/buttons.h"
#include "engine/ck12.h"
#include "engine/display.h"
#include "engine/frame_step.h"
#include "engine/input.h"
#include "engine/light_remap.h"
#include "engine/scene_counter.h"
#include "engine/sound.h"
#include "engine/surface.h"
#include "engine/task_list.h"
#include "engine/transition.h"
#include "game/base/hero_choice.h"
#include "game/base/opening_story.h"
#include "game/scene/scene_services.h"
#include "game/scene/scene_tasks.h"

namespace {

enum StoryPicture : i32 {
  kStoryPicBackground = 0,
  kStoryPicFrame = 1,
  kStoryPicText = 2,
};

constexpr u16 kStoryFrameInterval = 40;
// The roll shows between rows 4 and 475; the 16 rows at each edge fade into the dark.
constexpr i32 kTopRow = 4;
constexpr i32 kRollHeight = 472;
constexpr i32 kBottomFadeRow = 461;
constexpr i32 kFadeRows = 16;

constexpr u16 kFastKeys = kInLeft | kInSpace | kInEnter;
constexpr u16 kFasterKeys = kInRight | kInShift;

i32 TextHeight() {
  K12Frame frame;
  return g_sceneImage.GetFrame(kStoryPicText, &frame) ? frame.height : 0;
}

// The roll has ended: the background alone, then the bands darken and the hero choice is queued.
i32 EndStory() {
  SetFrameInterval(&kStoryFrameInterval);
  g_tasks.Suspend(kTaskCursor);
  g_sceneImage.Draw(g_backBuffer, 0, 0, kStoryPicBackground);
  if (RunTransition(g_backBuffer, kTransDissolve, nullptr, 100) == -1) return -1;
  if (RunTransition(g_screen, kTransBandsOut, OpeningScrollFadeStep, 50) == -1) return -1;
  if (ClearAndPresent() == -1) return -1;
  ResetInput();
  g_sceneCounter = 0;
  if (QueueSceneTask(kTaskSceneDraw, TASK_FN(EnterHeroChoiceScene), kPrioritySceneDraw) == -1) return -1;
  return 1;
}

}  // namespace

i32 StartOpeningStory(i32) {
  if (LoadStoryResources() == -1) return -1;
  if (PlayBgm(1, 1, 0) == -1 || WaitMs(400) == -1) return -1;
  PlaySe(9, 0);
  g_buttons.Clear();
  if (RunTransition(g_screen, kTransBandsIn, OpeningScrollFadeStep, 50) == -1) return -1;
  PlaySe(17, 0);
  g_sceneImage.Draw(g_backBuffer, 0, 0, kStoryPicBackground);
  g_sceneImage.Draw(g_backBuffer, 0, 0, kStoryPicFrame);
  if (RunTransition(g_backBuffer, kTransDissolve, nullptr, 100) == -1) return -1;
  g_sceneCounter = 0;
  g_tasks.Resume(kTaskCursor);
  SetFrameInterval(&kStoryFrameInterval);
  if (QueueSceneTask(kTaskSceneDraw, TASK_FN(OpeningScrollFrame), kPrioritySceneDraw) == -1 ||
      QueueSceneTask(kTaskSceneInput, TASK_FN(OpeningScrollInput), kPrioritySceneInput) == -1) {
    return -1;
  }
  return 1;
}

i32 OpeningScrollFadeStep(i32) {
  g_sceneImage.Draw(g_screen, 0, 0, kStoryPicBackground);
  return 2;
}

i32 OpeningScrollInput(i32) {
  if (g_inputKeys & kFastKeys) {
    g_sceneCounter += 7;
  } else if (g_inputKeys & kFasterKeys) {
    g_sceneCounter += 31;
  } else if (g_inputKeys == kInEsc) {
    g_sceneCounter = kStorySkipLine;
  }
  return 0;
}

i32 OpeningScrollFrame(i32) {
  if (g_screen.bits && g_backBuffer.bits) {
    std::memcpy(g_screen.bits, g_backBuffer.bits, static_cast<std::size_t>(640) * 480);
  }
  SurfaceDesc roll = g_screen;
  roll.x = 0;
  roll.y = kTopRow;
  roll.width = 640;
  roll.height = kRollHeight;
  g_sceneImage.DrawClipped(g_screen, roll, 0, kTopRow + kRollHeight - g_sceneCounter, kStoryPicText);
  for (i32 k = 0; k < kFadeRows; ++k) {
    RemapRect(g_screen, 0, kTopRow + k, 640, 1, g_lightRemap[kFadeRows - 1 - k]);
    RemapRect(g_screen, 0, kBottomFadeRow + k, 640, 1, g_lightRemap[k]);
  }
  ++g_sceneCounter;
  if (g_sceneCounter <= TextHeight() + kRollHeight) return 0;
  return EndStory();
}
#endif
