/*
 * Runs the hero choice as a chain of queued tasks. QueueHeroChoice resets the input and queues
 * EnterHeroChoiceScene, which loads the images, melts the scene in and calls OpenHeroChoice; that
 * function dissolves in the panel, adds the two hero buttons and queues the draw and input tasks.
 * g_sceneCounter is the shared state: it stays 0 while the player chooses. HandleHeroChoiceInput
 * sets it to 1 and stores the hero in g_sceneHandover. From then on DrawHeroChoiceScene passes
 * each frame to DrawChosenSteps, which counts up to 12, dissolves to the name entry and queues
 * that scene.
 */
#include <cstring>

#include "engine/buttons.h"
#include "engine/ck12.h"
#include "engine/input.h"
#include "engine/scene_counter.h"
#include "engine/sound.h"
#include "engine/surface.h"
#include "engine/task_list.h"
#include "engine/transition.h"
#include "game/base/base_scene.h"
#include "game/base/hero_choice.h"
#include "game/base/name_entry.h"
#include "game/scene/scene_loading.h"
#include "game/scene/scene_services.h"
#include "game/scene/scene_tasks.h"

namespace {

constexpr u16 kHeroButton0 = 7;
constexpr u16 kHeroButton1 = 8;

enum HeroChoicePicture : i32 {
  kPicBackground = 0,
  kPicHeader = 1,
  kPicHelpBar = 2,
  kPicPanel = 3,
  kPicPrompt = 4,
  kPicPlate = 5,
  kPicPlateLit = 6,
  kPicHeroButton = 7,
  kPicHero0 = 8,
  kPicHero1 = 9,
  kPicNameEntryHeader = 11,
  kPicFirstFigure = 16,  // eight frames of the figure's animation
  kPicFlashLate = 24,
  kPicFlashEarly = 25,
};

constexpr i32 kFigureX = 286, kFigureY = 108;
constexpr i32 kChosenSteps = 12;

// The double modulo wraps negative frames, so frame -1 gives picture 23.
i32 Figure(i32 frame) { return kPicFirstFigure + ((frame % 8) + 8) % 8; }

void DrawOnBackBuffer(i32 picture) { g_sceneImage.DrawClipped(g_backBuffer, g_backBuffer, 0, 0, picture); }

void DrawPicture(i32 x, i32 y, i32 picture) { g_sceneImage.DrawClipped(g_screen, g_screen, x, y, picture); }
void DrawPictureChecker(i32 x, i32 y, i32 picture) { g_sceneImage.DrawChecker(g_screen, g_screen, x, y, picture); }

// Hero 0 or 1 from this frame's input, else -1.
int ChosenHero() {
  const u16 clicked = g_buttons.ClickedId();
  if (clicked == kHeroButton0) return 0;
  if (clicked == kHeroButton1) return 1;
  if (g_numpadKeys == kNumpadLeft) return 0;
  if (g_numpadKeys == kNumpadRight) return 1;
  // The digit keys 1 and 2 also pick heroes 0 and 1.
  const int digit = GetDigitKeyIfActive(kHeldMask);
  if (digit == 1) return 0;
  if (digit == 2) return 1;
  return -1;
}

// The figure flies into the chosen hero and shrinks; the hero flashes; then the name entry.
i32 DrawChosenSteps(i32 animationFrame, i32 selection) {
  // The counter arrives here at 1. Up to step 10 the figure moves 9 pixels a step toward the
  // chosen side and 2 pixels down, scaled to 1 - c/10, which is 0 at step 10.
  const i32 c = g_sceneCounter;
  const bool second = g_sceneHandover.heroChoice == 1;
  if (c < 11) {
    const i32 x = second ? kFigureX + 9 * c : kFigureX - 9 * c;
    g_sceneImage.DrawScaledByFactor(1.0f - static_cast<float>(c) / 10.0f, g_screen, x, kFigureY + 2 * c,
                                    Figure(animationFrame));
  }
  // The early flash shows at step 10 and the late one at 11, with the hero pictures redrawn over
  // it.
  if (c == 10 || c == 11) {
    DrawPictureChecker(second ? 358 : 199, 129, c == 10 ? kPicFlashEarly : kPicFlashLate);
    DrawHeroButtons(selection);
  }
  g_sceneCounter = c + 1;
  if (g_sceneCounter < kChosenSteps) return 0;

  DrawOnBackBuffer(kPicBackground);
  DrawOnBackBuffer(kPicNameEntryHeader);
  if (RunTransition(g_backBuffer, kTransDissolve, nullptr, 64) == -1) return -1;
  g_buttons.Clear();
  ResetInput();
  // This tells the name entry that it was entered for a new game.
  g_sceneHandover.entryCode = ENTRY_NEW_GAME;
  if (QueueSceneTask(kTaskSceneDraw, TASK_FN(EnterNameEntryScene), kPrioritySceneDraw) == -1) return -1;
  return 1;
}

}  // namespace

i32 QueueHeroChoice(i32) {
  ResetInput();
  g_sceneCounter = 0;
  if (QueueSceneTask(kTaskSceneDraw, TASK_FN(EnterHeroChoiceScene), kPrioritySceneDraw) == -1) return -1;
  return 1;
}

i32 EnterHeroChoiceScene(i32) {
  if (LoadSelectImages() == -1) return -1;
  PlaySe(11, 0);
  g_buttons.Clear();
  DrawOnBackBuffer(kPicBackground);
  DrawOnBackBuffer(kPicHeader);
  if (MeltInScene(0, -1) == -1 || OpenHeroChoice(0) == -1) return -1;
  // Only the first entry clears the name; ReturnToHeroChoice skips this, so a typed name stays.
  std::memset(g_sceneHandover.enteredName, 0, sizeof g_sceneHandover.enteredName);
  return 1;
}

int OpenHeroChoice(i32 extraMs) {
  for (const i32 picture : {kPicBackground, kPicHeader, kPicPanel, kPicPrompt}) DrawOnBackBuffer(picture);
  // ReturnToHeroChoice passes -20, which gives a 50 ms step.
  if (RunTransition(g_backBuffer, kTransDissolve, nullptr, static_cast<u16>(70 + extraMs)) == -1) return -1;
  // The reopened scene starts unchosen, and the cursor suspended during the flight runs again.
  g_sceneCounter = 0;
  g_tasks.Resume(kTaskCursor);
  if (g_buttons.Add(kHeroButton0, 156, 52, &g_sceneImage, kPicHeroButton, kButtonNormal, 0) == -1 ||
      g_buttons.Add(kHeroButton1, 344, 52, &g_sceneImage, kPicHeroButton, kButtonNormal, 0) == -1) {
    return -1;
  }
  PlaySe(16, 0);
  if (QueueSceneTask(kTaskSceneDraw, TASK_FN(DrawHeroChoiceScene), kPrioritySceneDraw) == -1 ||
      QueueSceneTask(kTaskSceneInput, TASK_FN(HandleHeroChoiceInput), kPrioritySceneInput) == -1) {
    return -1;
  }
  return 0;
}

i32 ReturnToHeroChoice(i32) {
  g_buttons.Clear();
  return OpenHeroChoice(-20) == -1 ? -1 : 1;
}

void DrawHeroButtons(i32 selection) {
  // A selection other than 0 or 1 draws both heroes through the checker pattern.
  const auto draw = selection == 0 ? DrawPicture : DrawPictureChecker;
  const auto drawOther = selection == 1 ? DrawPicture : DrawPictureChecker;
  draw(185, 136, kPicHero0);
  drawOther(345, 136, kPicHero1);
}

i32 DrawHeroChoiceScene(i32 counter) {
  const bool chosen = g_sceneCounter != 0;
  // While choosing, button 7 gives 0 and button 8 gives 1; any other pointed id, including none,
  // gives a value that lights neither plate.
  const i32 selection = chosen ? g_sceneHandover.heroChoice : static_cast<i32>(g_buttons.pointedId) - kHeroButton0;
  CopyBackBufferToScreen(0);
  DrawBottomAligned(kPicHelpBar);
  DrawPicture(185, 185, kPicPlate);
  DrawPicture(344, 185, kPicPlate);
  if (selection == 0) DrawPicture(185, 185, kPicPlateLit);
  if (selection == 1) DrawPicture(344, 185, kPicPlateLit);
  DrawHeroButtons(selection);

  // The figure moves to its next frame every third tick of the counter.
  const i32 animationFrame = (counter / 3) % 8;
  if (chosen) return DrawChosenSteps(animationFrame, selection);
  // A cross-fade between the figure's frames: the previous one shows through before, the next one
  // after.
  if (counter % 3 == 0) DrawPictureChecker(kFigureX, kFigureY, Figure(animationFrame - 1));
  DrawPicture(kFigureX, kFigureY, Figure(animationFrame));
  if (counter % 3 == 2) DrawPictureChecker(kFigureX, kFigureY, Figure(animationFrame + 1));
  return 0;
}

i32 HandleHeroChoiceInput(i32) {
  // Input is ignored once a hero is chosen, so the flight cannot be restarted.
  if (g_sceneCounter != 0) return 0;
  const int hero = ChosenHero();
  if (hero < 0) return 0;
  g_sceneCounter = 1;
  g_sceneHandover.heroChoice = static_cast<u8>(hero);
  PlaySe(10, 0);
  // The cursor stays hidden during the flight until OpenHeroChoice resumes it.
  g_tasks.Suspend(kTaskCursor);
  return 0;
}
