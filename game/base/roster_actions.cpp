// A click on a row of the roster: the unit's detail page, and in the tools edition the two editing
// keys (R releases FORCE MAX, N renames the unit).
#include <string>

#include "engine/buttons.h"
#include "engine/input.h"
#include "engine/message_box.h"
#include "engine/message_window.h"
#include "engine/sound.h"
#include "engine/strings.h"
#include "game/base/base_scene.h"
#include "game/base/base_sounds.h"
#include "game/base/force_max.h"
#include "game/base/list_modes.h"
#include "game/base/list_window.h"
#include "game/base/menu_bar.h"
#include "game/base/name_entry.h"
#include "game/state/field_text.h"
#include "game/state/records.h"
#include "game/state/unit_slots.h"

namespace {

#if TOOLS_EDITION
constexpr int kSeOk = 0;
// The level a unit gets when its FORCE MAX is released.
constexpr u8 kReleasedLevel = 80;

// The top bit of the 16-bit key state marks the key as held at this moment.
bool KeyHeld(int key) { return (GetKeyStateIfActive(key) & 0x8000) != 0; }

// "[ name ] " + rest: the name is taken from its field, never past it.
std::string AboutUnit(const UnitRecord& unit, const char* restUtf8) {
  // Only the text after the name passes through Cp932; the name is used as stored in its field.
  return "[ " + std::string(FieldText(unit.name)) + " ] " + Cp932(restUtf8);
}

// Lowers the level only after an OK answer (box answer 0). Without FORCE MAX, only the page sound
// plays. Always returns 0.
int ReleaseForceMax(UnitRecord& unit) {
  ResetInput();
  if (IsForceMax(unit)) {
    PlaySe(kSeQuestion, 0);
    if (ShowMessageBox(kBoxOkCancelQuestion, AboutUnit(unit, "の FORCE MAX を外しますか？"), ProgramCaption()) == 0) {
      unit.level = kReleasedLevel;
      PlaySe(kSeOk, 0);
    } else {
      PlaySe(kSeDecline, 0);
    }
  } else {
    PlaySe(kSePage, 0);
  }
  ResetInput();
  return 0;
}

int AskRename(UnitRecord& unit) {
  ResetInput();
  const std::string name(FieldText(unit.name));
  // A name that IsNameTaken reports stops the rename with a notice and no question.
  if (IsNameTaken(name.c_str(), 0)) {
    PlaySe(kSeRefusal, 0);
    ShowMessageBox(kBoxOk, Cp932("このキャラの名前は変更できません！"), ProgramCaption());
    ResetInput();
    return 0;
  }
  PlaySe(kSeQuestion, 0);
  if (ShowMessageBox(kBoxOkCancelQuestion, AboutUnit(unit, "の名前を変更しますか？"), ProgramCaption()) != 0) {
    PlaySe(kSeDecline, 0);
    ResetInput();
    return 0;
  }
  PlaySe(kSeOk, 0);
  // The answer is cleared before StartRenaming, so no earlier answer is pending when renaming
  // starts; 1 tells the caller that renaming began.
  g_messageWindow.answer = kAnswerNone;
  if (StartRenaming(GetUnitIndex(&unit)) == -1) return -1;
  ResetInput();
  return 1;
}
#endif

}  // namespace

int ClickRosterRow(i32 row) {
  // A page holds 12 rows; clicks outside them, or on an empty slot, do nothing.
  if (row < 0 || row >= 12) return 0;
  const i32 entry = ShownPageFirstEntry() + row;
  UnitRecord* unit = SortedListUnit(entry);
  if (unit == nullptr || unit->name[0] == 0) return 0;
#if TOOLS_EDITION
  // When both keys are held, R wins.
  if (KeyHeld('R')) return ReleaseForceMax(*unit);
  if (KeyHeld('N')) return AskRename(*unit);
#endif
  PlaySe(kSePage, 0);
  HideColumnTabs();
  HidePageButtons();
  HideListRowButtons();
  RemoveFormationButtons();
  // The entry index is kept as a u8, and step 2 makes the redraw show the unit's detail page.
  g_listWindow.pick = static_cast<u8>(entry);
  g_listWindow.step = 2;
  RedrawListScreen(0, 0);
  return 0;
}
