/*
 * Runs the save-slot screen as two frame tasks. EnterSaveSlotScene loads the pictures and the
 * summaries, adds the three slot buttons disabled, and enables them only after the background has
 * melted in; it then queues DrawSaveSlotScene and HandleSaveSlotInput. Both tasks read
 * g_slotSummaries, the screen's copy of the save index, which the delete path also changes. A
 * right click on a used slot stores pendingDelete and opens a yes/no window, whose answer the
 * input task reads on a later frame. Choosing a slot fades out, then either loads it and queues
 * the base scene, or starts a new game and queues the game's first scene.
 */
#include "game/base/save_slot_scene.h"

#include <algorithm>
#include <cstring>

#include "engine/buttons.h"
#include "engine/ck12.h"
#include "engine/dialogs.h"
#include "engine/input.h"
#include "engine/message_window.h"
#include "engine/sound.h"
#include "engine/strings.h"
#include "engine/surface.h"
#include "engine/task_list.h"
#include "engine/text_draw.h"
#include "game/base/base_scene.h"
#include "game/base/hero_choice.h"
#include "game/scene/scene_loading.h"
#include "game/scene/scene_services.h"
#include "game/scene/scene_tasks.h"
#include "game/state/new_game.h"
#include "game/state/save_game.h"
#if KESTREL_GAME == 1
#include "game/base/opening_story.h"
#endif

SlotSummaries g_slotSummaries;

namespace {

// Button ids 1..3 equal the 1-based slot number, so ChosenSlot can return a clicked id as it is.
constexpr u16 kFirstSlotButton = 1;
constexpr i32 kSlotButtonX = 104;
constexpr i32 kFirstSlotButtonY = 95;
constexpr i32 kSlotSpacing = 80;
constexpr i32 kFirstSlotY = 63;  // the top of slot 0's hero picture and texts

enum SaveSlotPicture : i32 {
  kSlotPicBackground = 0,
  kSlotPicSlotButton = 1,
  kSlotPicFirstHero = 2,  // hero 0; hero 1 is the next
  kSlotPicNewGame = 4,
  kSlotPicHelpBar = 5,
};

// A value outside 0..2, so DeleteSaveSlot ignores it.
constexpr u8 kNoPendingDelete = 0xFF;

// heroChoice holds the hero choice + 1; 0 marks an empty slot.
bool SlotUsed(int slot) { return g_slotSummaries.entries[slot].heroChoice != 0; }

// The slot chosen this frame (1..3): a clicked slot button, a held digit key, or F1..F3 alone.
int ChosenSlot() {
  // A click is checked first, then a held digit, then a function key. Example: clicked id 2 means
  // slot index 1.
  const u16 clicked = g_buttons.ClickedId();
  if (clicked >= kFirstSlotButton && clicked < kFirstSlotButton + kSaveSlots) return clicked;
  const int digit = GetDigitKeyIfActive(kHeldMask);
  if (digit >= 1 && digit <= kSaveSlots) return digit;
  const int function = GetFunctionKeyNumber();
  if (function >= 1 && function <= kSaveSlots) return function;
  return 0;
}

void AskToDelete(int slot) {
  // The slot is stored before the redraw, and counter 1 draws the scene without the help bar
  // behind the question.
  g_slotSummaries.pendingDelete = static_cast<u8>(slot);
  DrawSaveSlotScene(1);
}

}  // namespace

int LoadSlotSummaries() {
  std::memset(&g_slotSummaries, 0, sizeof g_slotSummaries);
  // Set after the memset, because a zero there would name slot 0.
  g_slotSummaries.pendingDelete = kNoPendingDelete;
  // A damaged index does not hide the saves beside it.
  ReadOrRebuildSaveIndex(g_slotSummaries.entries);
  // The index is outside data: its names are drawn only up to the field's last byte.
  for (SaveIndexEntry& entry : g_slotSummaries.entries) entry.heroName[sizeof entry.heroName - 1] = '\0';
  return 0;
}

int LoadGameFromSlot(int slot) {
  const int result = LoadGame(slot);
  // Result 1 is a refused file: it shows the message and becomes -1. Every other result is passed
  // through.
  if (result == 1) {
    ShowMessageDialog(Cp932("LOADに失敗しました。 又はバージョンが違います。"));
    return -1;
  }
  return result;
}

void StartNewGameInSlot(int slot) { ResetGameState(slot); }

void DeleteSaveSlot(int slot) {
  // This range check also makes kNoPendingDelete do nothing.
  if (slot < 0 || slot >= kSaveSlots) return;
  g_slotSummaries.entries[slot].heroChoice = 0;
  ClearSaveIndexEntry(slot);
}

i32 EnterSaveSlotScene(i32) {
  if (LoadFileSelectImages() == -1) return -1;
  LoadSlotSummaries();
  PlaySe(11, 0);
  g_buttons.Clear();
  for (int slot = 0; slot < kSaveSlots; ++slot) {
    // Buttons start disabled and are enabled only after MeltInScene, so no slot can be chosen
    // while the screen is fading in.
    if (g_buttons.Add(static_cast<u16>(kFirstSlotButton + slot), kSlotButtonX, kFirstSlotButtonY + kSlotSpacing * slot,
                      &g_sceneImage, kSlotPicSlotButton, kButtonDisabled, 0) == -1) {
      return -1;
    }
  }
  if (MeltInScene(0, kSlotPicBackground) == -1) return -1;
  g_tasks.Resume(kTaskCursor);
  for (int slot = 0; slot < kSaveSlots; ++slot) g_buttons.SetState(static_cast<u16>(kFirstSlotButton + slot), kButtonNormal);
  if (QueueSceneTask(kTaskSceneDraw, TASK_FN(DrawSaveSlotScene), kPrioritySceneDraw) == -1 ||
      QueueSceneTask(kTaskSceneInput, TASK_FN(HandleSaveSlotInput), kPrioritySceneInput) == -1) {
    return -1;
  }
  return 1;
}

i32 DrawSaveSlotScene(i32 counter) {
  g_sceneImage.DrawClipped(g_screen, g_screen, 0, 0, kSlotPicBackground);
  // Counter 1 leaves out the help bar.
  if (counter != 1) DrawBottomAligned(kSlotPicHelpBar);
  g_buttons.DrawAll();
  for (int slot = 0; slot < kSaveSlots; ++slot) {
    const SaveIndexEntry& entry = g_slotSummaries.entries[slot];
    const bool pointed = g_buttons.pointedId == kFirstSlotButton + slot;
    const i32 y = kFirstSlotY + kSlotSpacing * slot;
    if (entry.heroChoice == 0) {
      // An empty slot shows the new-game picture only while it is pointed at.
      if (pointed) g_sceneImage.DrawClipped(g_screen, g_screen, 384, 78 + kSlotSpacing * slot, kSlotPicNewGame);
      continue;
    }
    // The index holds the hero choice + 1; only the two heroes have a picture.
    if (entry.heroChoice <= 2) {
      const i32 picture = kSlotPicFirstHero + entry.heroChoice - 1;
      if (pointed) {
        // The pointed slot's hero is drawn whole; the others are drawn checkered.
        g_sceneImage.DrawClipped(g_screen, g_screen, 464, y, picture);
      } else {
        g_sceneImage.DrawChecker(g_screen, g_screen, 464, y, picture);
      }
    }
    DrawKanaText(g_screen, 256, y + 57, entry.heroName, 0, 0);
    // The turn is clamped to 0x7FFFFFFF, so the i32 cast stays non-negative.
    DrawNumber(g_screen, 413, y + 59, static_cast<i32>(std::min<u32>(entry.turn, 0x7FFFFFFF)), 0, 0, 0);
  }
  return 2;
}

i32 HandleSaveSlotInput(i32 counter) {
  // A pending answer is handled first. Any answer clears pendingDelete, and only yes deletes.
  if (g_messageWindow.answer != kAnswerNone) {
    if (g_messageWindow.answer == kAnswerYes) DeleteSaveSlot(g_slotSummaries.pendingDelete);
    g_messageWindow.answer = kAnswerNone;
    g_slotSummaries.pendingDelete = kNoPendingDelete;
    g_buttons.ResetHot();
  }

  const int choice = ChosenSlot();
  if (choice == 0) {
    const u16 pointed = g_buttons.pointedId;
    // A right click counts only once counter passes 6, when the right button is the only input,
    // and over a slot button.
    if (counter > 6 && g_inputKeys == kInRight && pointed >= kFirstSlotButton &&
        pointed < kFirstSlotButton + kSaveSlots) {
      PlaySe(1, 0);
      ResetInput();
      const int slot = pointed - kFirstSlotButton;
      if (SlotUsed(slot)) {
        AskToDelete(slot);
        // The answer arrives on a later frame through g_messageWindow.answer, which the top of
        // this task reads.
        if (OpenMessageWindow(120, 0, kMessageYesNo, 0, 0, 0, nullptr) == -1) return -1;
      }
    }
    return 0;
  }

  // From here the scene is left: the cursor is stopped, the screen fades, and the buttons are
  // cleared before loading or starting.
  PlaySe(10, 0);
  g_tasks.Suspend(kTaskCursor);
  if (MeltToColour(0, 16) == -1) return -1;
  g_buttons.Clear();
  ResetInput();
  const int slot = choice - 1;
#if KESTREL_GAME == 1
  StopBgm();
#endif
  if (SlotUsed(slot)) {
#if KESTREL_GAME != 1
    StopBgm();
#endif
    if (LoadGameFromSlot(slot) == -1) return -1;
    // Tells the base scene that it starts from a loaded game.
    g_sceneHandover.entryCode = ENTRY_LOADED;
    if (QueueSceneTask(kTaskSceneDraw, TASK_FN(EnterBaseScene), kPrioritySceneDraw) == -1) return -1;
    return 1;
  }
  StartNewGameInSlot(slot);
#if KESTREL_GAME == 1
  if (QueueSceneTask(kTaskSceneDraw, TASK_FN(StartOpeningStory), kPrioritySceneDraw) == -1) return -1;
#else
  if (QueueSceneTask(kTaskSceneDraw, TASK_FN(QueueHeroChoice), kPrioritySceneDraw) == -1) return -1;
#endif
  return 1;
}
