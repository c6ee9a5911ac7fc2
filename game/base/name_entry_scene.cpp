/*
 * Runs the name entry scene, where a new hero is named or a unit is renamed. EnterNameEntryScene
 * draws the background onto the back buffer and runs the wave transition in. It then adds the OK
 * button, the Back button (except when renaming) and the kana buttons, and queues the draw and
 * input tasks. Each frame, DrawNameEntryScene copies the back buffer to the screen and overlays
 * the name, the cursor figure and the hero or unit panel. HandleNameEntryInput reads one action a
 * frame and edits g_sceneHandover.enteredName. It opens the Yes/No confirmation, whose answer a
 * later frame reads, and then leaves for the base or goes back to the hero choice.
 */
#include <algorithm>
#include <cstring>
#include <string>

#include "engine/buttons.h"
#include "engine/ck12.h"
#include "engine/display.h"
#include "engine/frame_step.h"
#include "engine/input.h"
#include "engine/message_window.h"
#include "engine/scene_counter.h"
#include "engine/sound.h"
#include "engine/strings.h"
#include "engine/surface.h"
#include "engine/task_list.h"
#include "engine/text_draw.h"
#include "engine/transition.h"
#include "game/base/base_scene.h"
#include "game/base/hero_choice.h"
#include "game/base/kana_table.h"
#include "game/base/name_entry.h"
#include "game/base/name_text.h"
#include "game/scene/scene_loading.h"
#include "game/scene/scene_services.h"
#include "game/scene/scene_tasks.h"
#include "game/state/field_text.h"
#include "game/state/game_tables.h"
#include "game/state/records.h"

namespace {

constexpr u16 kOkButton = 14;
constexpr u16 kBackButton = 15;

#if KESTREL_GAME == 1
// The music played when the scene opens in rename mode; it differs by game build.
constexpr int kRenameBgm = 2;
#else
constexpr int kRenameBgm = 3;
#endif

// Frame numbers in g_sceneImage; the cursor figure cycles through the eight frames that start at
// kNamePicFirstFigure.
enum NameEntryPicture : i32 {
  kNamePicBackground = 0,
  kNamePicPlate = 5,
  kNamePicHero0 = 8,
  kNamePicKanaPanel = 10,
  kNamePicHeader = 11,
  kNamePicHelpBar = 12,
  kNamePicKanaButton = 13,
  kNamePicOkButton = 14,
  kNamePicBackButton = 15,
  kNamePicFirstFigure = 16,
};

// The message pictures of the name entry.
constexpr u16 kMsgConfirm = 0;
constexpr u16 kMsgReservedName = 1;
constexpr u16 kMsgNameInUse = 2;

// Used when OK is pressed on an empty name and the scene is not renaming, indexed by HeroIndex.
const char* const kDefaultHeroNames[2] = {"ファイン", "エルリア"};

enum class Action { kNone, kKana, kBackspace, kOk, kBack };

// Rename mode drops the Back button, swaps the hero picture for the unit panel, plays its own
// music and shortens the opening transition.
bool Renaming() { return g_sceneHandover.entryCode == ENTRY_RENAMED; }

// Any heroChoice other than 1 counts as 0, so the index always stays inside kDefaultHeroNames.
int HeroIndex() { return g_sceneHandover.heroChoice == 1 ? 1 : 0; }

// A name of a fixed record field, cut to the field and terminated.
template <std::size_t N>
std::string FieldName(const char (&field)[N]) {
  return std::string(FieldText(field));
}

// The second frame, one pixel up and left in colour 15, overlaps the first in colour 16 and gives
// the box an offset edge.
void DrawRenameBox(i32 y) {
  FrameRectClipped(g_screen, 446, y, 128, 26, 16);
  FrameRectClipped(g_screen, 445, y - 1, 128, 26, 15);
}

// The whole field is zeroed first, so no bytes of an older name remain after the new terminator;
// the copy is bounded to kMaxNameBytes + 1 bytes.
void FillDefaultName() {
  char (&name)[kNameFieldSize] = g_sceneHandover.enteredName;
  std::memset(name, 0, sizeof name);
  if (Renaming()) {
    CopyBounded(name, kMaxNameBytes + 1, FieldText(g_units[g_sceneHandover.namedUnit].name));
  } else {
    CopyBounded(name, kMaxNameBytes + 1, Cp932(kDefaultHeroNames[HeroIndex()]));
  }
}

// Clicked buttons win over keys. Enter counts only when it is the sole key, while Esc counts in
// any combination. *entry is written only for kana-range buttons; for example, the button
// kFirstKanaButton + kKanaBackspaceEntry yields kBackspace.
Action ReadAction(int* entry) {
  const u16 clicked = g_buttons.ClickedId();
  if (clicked >= kFirstKanaButton && clicked < kFirstKanaButton + kKanaEntries) {
    *entry = clicked - kFirstKanaButton;
    return *entry == kKanaBackspaceEntry ? Action::kBackspace : Action::kKana;
  }
  if (clicked == kOkButton) return Action::kOk;
  if (clicked == kBackButton) return Action::kBack;
  if (g_inputKeys == kInEnter) return Action::kOk;
  if (g_inputKeys & kInEsc) return Action::kBack;
  // Backspace, as the Left arrow, counts once per press: the input is reset after every action.
  if (BackspacePressed() || g_numpadKeys == kNumpadLeft) return Action::kBackspace;
  // The Right key also deletes, and it resets the input itself before returning.
  if (g_inputKeys == kInRight) {
    ResetInput();
    return Action::kBackspace;
  }
  return Action::kNone;
}

// OK: 0 stay (the name was refused or the confirmation opened), -1 fatal.
i32 ConfirmName() {
  PlaySe(3, 0);
  const char* name = g_sceneHandover.enteredName;
  // An empty name is not refused: the default fills it and the confirmation still opens, so Yes
  // accepts the default name.
  if (name[0] == '\0') {
    FillDefaultName();
  } else if (IsNameTaken(name, Renaming() ? 1 : 0)) {
    if (ShowMessageWindowModal(92, Renaming() ? kMsgNameInUse : kMsgReservedName, kMessageOk, 0, -1, nullptr) == -1) {
      return -1;
    }
    PlaySe(1, 0);
    // Restores the back buffer with the kana panel, which every draw frame copies to the screen.
    DrawNameEntryBackground(1);
    return 0;
  }
  // Draws the scene behind the non-modal Yes/No window without the help bar, cursor or buttons;
  // the answer arrives later through g_messageWindow.answer.
  DrawNameEntryScene(1);
  return OpenMessageWindow(92, kMsgConfirm, kMessageYesNo, 0, 0, 0, nullptr) == -1 ? -1 : 0;
}

// On a Yes answer, this suspends the cursor, melts the screen, stops the music and queues the base
// scene; the 1 tells the task list the scene was left.
i32 LeaveForBase() {
  g_tasks.Suspend(kTaskCursor);
  if (MeltToColour(Renaming() ? -5 : 0, 16) == -1) return -1;
  StopBgm();
  g_buttons.Clear();
  ResetInput();
  if (QueueSceneTask(kTaskSceneDraw, TASK_FN(EnterBaseScene), kPrioritySceneDraw) == -1) return -1;
  return 1;
}

}  // namespace

// Rows are copied one byte a pixel over the smaller width and height, each row at its own
// surface's pitch, so buffers of unequal size are never overrun; if either surface has no bits,
// nothing is copied.
i32 CopyBackBufferToScreen(i32) {
  if (!g_screen.bits || !g_backBuffer.bits) return 0;
  const i32 width = std::min(g_screen.width, g_backBuffer.width);
  const i32 height = std::min(g_screen.height, g_backBuffer.height);
  for (i32 row = 0; row < height; ++row) {
    std::memcpy(g_screen.bits + static_cast<std::ptrdiff_t>(row) * g_screen.width,
                g_backBuffer.bits + static_cast<std::ptrdiff_t>(row) * g_backBuffer.width, static_cast<std::size_t>(width));
  }
  return 0;
}

void DrawNameEntryBackground(int withFrame) {
  g_sceneImage.DrawClipped(g_backBuffer, g_backBuffer, 0, 0, kNamePicBackground);
  g_sceneImage.DrawClipped(g_backBuffer, g_backBuffer, 0, 0, kNamePicHeader);
  if (withFrame) g_sceneImage.DrawClipped(g_backBuffer, g_backBuffer, 0, 0, kNamePicKanaPanel);
}

// Each button id is kFirstKanaButton plus the entry index, which ReadAction reverses; blank
// entries get no button. The first failing Add stops the loop, and the buttons already added stay.
int CreateKanaButtons() {
  for (int entry = 0; entry < kKanaEntries; ++entry) {
    if (IsKanaBlank(entry)) continue;
    i32 x = 0, y = 0;
    KanaButtonPosition(entry, &x, &y);
    if (g_buttons.Add(static_cast<u16>(kFirstKanaButton + entry), x, y, &g_sceneImage, kNamePicKanaButton, kButtonNormal, 0) ==
        -1) {
      return -1;
    }
  }
  return 0;
}

i32 EnterNameEntryScene(i32) {
  g_buttons.Clear();
  // The name may come from a renamed unit's longer field: it always ends inside its own.
  g_sceneHandover.enteredName[kNameFieldSize - 1] = '\0';
  i32 faster = 0;
  // Rename mode loads the select images, starts its music and waits 400 ms, then shortens the wave
  // transition from 30 to 24.
  if (Renaming()) {
    if (LoadSelectImages() == -1 || PlayBgm(kRenameBgm, 1, 0) == -1 || WaitMs(400) == -1) return -1;
    PlaySe(11, 0);
    faster = 6;
  }
  DrawNameEntryBackground(0);
  if (RunTransition(g_screen, kTransWave, CopyBackBufferToScreen, static_cast<u16>(30 - faster), nullptr, &g_sceneImage,
                    kNamePicKanaPanel, 4) == -1) {
    return -1;
  }
  ResetInput();
  // The panel is drawn onto the back buffer after the transition, so every later frame that copies
  // the buffer shows it.
  g_sceneImage.DrawClipped(g_backBuffer, g_backBuffer, 0, 0, kNamePicKanaPanel);
  g_sceneCounter = 0;
  g_tasks.Resume(kTaskCursor);
  if (g_buttons.Add(kOkButton, 464, 270, &g_sceneImage, kNamePicOkButton, kButtonNormal, 0) == -1) return -1;
  // Rename mode gets no Back button, matching the input handler, which ignores Back there.
  if (!Renaming() && g_buttons.Add(kBackButton, 464, 321, &g_sceneImage, kNamePicBackButton, kButtonNormal, 0) == -1) {
    return -1;
  }
  if (CreateKanaButtons() == -1) return -1;
  if (QueueSceneTask(kTaskSceneDraw, TASK_FN(DrawNameEntryScene), kPrioritySceneDraw) == -1 ||
      QueueSceneTask(kTaskSceneInput, TASK_FN(HandleNameEntryInput), kPrioritySceneInput) == -1) {
    return -1;
  }
  return 1;
}

i32 DrawNameEntryScene(i32 confirming) {
  CopyBackBufferToScreen(0);
  if (!confirming) DrawBottomAligned(kNamePicHelpBar);
  const char* name = g_sceneHandover.enteredName;
  const i32 end = DrawKanaText(g_screen, 320, 62, name, 0, 1);
  const std::size_t length = NameLength(g_sceneHandover.enteredName);
  // The cursor figure shows only while another byte fits, so it disappears at 12 bytes; on an
  // empty name it sits 12 pixels left of the text end.
  if (!confirming && length < kMaxNameBytes) {
    const i32 x = length == 0 ? end - 12 : end;
    // One figure frame every three frames, wrapping after eight.
    g_sceneImage.DrawScaledClipped(30, 30, g_screen, x, 58, kNamePicFirstFigure + static_cast<i32>((g_framesRun / 3) % 8));
  }
  if (!Renaming()) {
    g_sceneImage.DrawClipped(g_screen, g_screen, 450, 150, kNamePicPlate);
    g_sceneImage.DrawClipped(g_screen, g_screen, 450, 100, kNamePicHero0 + HeroIndex());
  } else {
    const UnitRecord& unit = g_units[g_sceneHandover.namedUnit];
    DrawRenameBox(157);
    DrawRenameBox(201);
    DrawAsciiText(g_screen, 450, 150, "Class", 0);
    // The class name is drawn only when the class index lies inside the table.
    if (unit.unitClass < kClassNameCount) DrawKanaText(g_screen, 458, 164, FieldName(g_classNames[unit.unitClass]).c_str(), 0, 0);
    DrawAsciiText(g_screen, 450, 193, "Default name", 0);
    DrawKanaText(g_screen, 458, 207, FieldName(unit.name).c_str(), 0, 0);
  }
  if (!confirming) g_buttons.DrawAll();
  return 2;
}

i32 HandleNameEntryInput(i32) {
  // The answer is cleared on reading, so each Yes or No acts once; after No, the panel is restored
  // and input is read as usual.
  const u8 answer = g_messageWindow.answer;
  g_messageWindow.answer = kAnswerNone;
  if (answer == kAnswerYes) return LeaveForBase();
  if (answer == kAnswerNo) {
    g_buttons.ResetHot();
    DrawNameEntryBackground(1);
  }

  int entry = -1;
  const Action action = ReadAction(&entry);
  char (&name)[kNameFieldSize] = g_sceneHandover.enteredName;
  switch (action) {
    case Action::kNone:
      return 0;
    case Action::kKana:
      // Sound 3 means the character was appended; sound 2 means the name is full.
      PlaySe(AppendNameCharacter(name, KanaEntry(entry)) == 0 ? 3 : 2, 0);
      break;
    case Action::kBackspace:
      // Sound 1 means a character was removed; sound 2 means the name was already empty.
      PlaySe(RemoveLastNameCharacter(name) == 0 ? 1 : 2, 0);
      break;
    case Action::kOk:
      if (ConfirmName() == -1) return -1;
      break;
    case Action::kBack:
      // Rename mode has no way back: the scene stays until a name is confirmed.
      if (Renaming()) break;
      PlaySe(1, 0);
      g_tasks.Suspend(kTaskCursor);
      g_buttons.Clear();
      ResetInput();
      if (QueueSceneTask(kTaskSceneDraw, TASK_FN(ReturnToHeroChoice), kPrioritySceneDraw) == -1) return -1;
      return 1;
  }
  // Input and the hot button are reset after every handled action, so one press acts only once.
  ResetInput();
  g_buttons.ResetHot();
  return 0;
}
