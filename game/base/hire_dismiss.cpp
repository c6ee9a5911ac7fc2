// Hiring mercenaries from the turn's offers, dismissing hired ones, and the hand-over to the name
// entry when a unit is renamed.
#include <cstring>

#include "engine/buttons.h"
#include "engine/cursor.h"
#include "engine/display.h"
#include "engine/message_window.h"
#include "engine/sound.h"
#include "engine/task_list.h"
#include "game/base/base_scene.h"
#include "game/base/base_sounds.h"
#include "game/base/hire_popups.h"
#include "game/base/list_modes.h"
#include "game/base/list_window.h"
#include "game/base/menu_bar.h"
#include "game/base/name_entry.h"
#include "game/base/name_text.h"
#include "game/base/row_widgets.h"
#include "game/base/text_widgets.h"
#include "game/scene/scene_services.h"
#include "game/scene/scene_tasks.h"
#include "game/state/company_counts.h"
#include "game/state/field_text.h"
#include "game/state/recruits.h"
#include "game/state/records.h"
#include "game/state/unit_slots.h"

namespace {

constexpr u16 kHireQuestion = 1;
constexpr u16 kRenameQuestion = 2;
constexpr u16 kDismissQuestion = 4;
constexpr u16 kCannotDismiss = 5;
constexpr u16 kNoMoreHires = 11;
constexpr i32 kEmptyRecruitsFrame = 129;
constexpr int kSePay = 12;

int RefuseHire(u16 message) { return RefuseWithNotice(message, kHireTitle); }

// The offer leaves the list: the offers behind it move up and the last place is emptied.
void RemoveOffer(int place) {
  for (int i = place; i + 1 < kRecruitCount; ++i) g_recruits[i] = g_recruits[i + 1];
  // Only the name is cleared: DrawRecruitRows and HireRecruit treat a place with an empty name as
  // holding no offer.
  std::memset(g_recruits[kRecruitCount - 1].name, 0, sizeof g_recruits[kRecruitCount - 1].name);
}

// Reserved story names keep their bearers from being renamed or dismissed.
bool HasReservedName(const UnitRecord& unit) {
  // One byte longer than the field and zeroed, so a name that fills the whole field still ends in
  // a terminator.
  char name[sizeof unit.name + 1] = {};
  CopyBounded(name, sizeof name, FieldText(unit.name));
  return IsNameTaken(name, 0) != 0;
}

}  // namespace

void DrawRecruitRows(const SurfaceDesc& s) {
  if (g_recruits[0].name[0] == 0) {
    DrawEmptyListNotice(s, kEmptyRecruitsFrame);
    return;
  }
  for (int i = 0; i < kRecruitCount && g_recruits[i].name[0] != 0; ++i) {
    const RecruitRecord& r = g_recruits[i];
    // Rows are 23 pixels apart from y 87, the same spacing as the row buttons, so offer 2 sits at
    // y 133.
    const i32 y = 87 + 23 * i;
    const std::string name(FieldText(r.name));
    DrawClassIconAndName(s, 120, y, r.unitClass, name.c_str());
    DrawSumOfThree(s, 248, y, r.attack, r.defence, r.speed);
    DrawSkillName(s, 404, y, r.skill1, 0);
    DrawPriceValue(s, 570, y, r.price, 1);
  }
}

// Answers 1 when the name entry scene follows, -1 when the program is closing, else 0.
int HireRecruit(i32 row) {
  if (row < 0 || row >= kRecruitCount) return 0;
  const RecruitRecord& offer = g_recruits[row];
  if (offer.name[0] == 0) return 0;
  // Set before the checks so that DrawRecruitPopup, which reads the pick, shows this offer.
  g_listWindow.pick = static_cast<u8>(row);
  if (CountHiredMercenaries() >= kMaxHired) return RefuseHire(kNoMoreHires);
  if (g_progress.gold < static_cast<i32>(offer.price)) return RefuseHire(kNotEnoughGold);

  PlaySe(kSeQuestion, 0);
  RedrawCursor(g_screen);
  int answer = ShowMessageWindowModal(kMessageY, kHireQuestion, kMessageYesNo, 0, -1, DrawRecruitPopup);
  if (answer == -1) return -1;
  if (answer != kAnswerYes) {
    RedrawListScreen(kHireTitle, 0);
    return 0;
  }
  const int slot = FindFreeUnitSlot(kFirstHiredUnit, kLastPlayerUnit);
  if (slot < 0) return RefuseHire(kNoMoreHires);  // every place taken, though fewer were counted
  PlaySe(kSePay, 0);
  g_progress.gold -= offer.price;
  CreateUnitFromRecruit(slot, offer);
  // Must come after the payment and CreateUnitFromRecruit: offer refers to g_recruits[row], which
  // the shift overwrites with the next offer.
  RemoveOffer(row);
  if (ShowListPage(CountRecruits()) == -1) return -1;

  if (HasReservedName(g_units[slot])) {
    RedrawListScreen(kHireTitle, 0);
    return 0;
  }
  RedrawCursor(g_screen);
  answer = ShowMessageWindowModal(kMessageY, kRenameQuestion, kMessageYesNo, 0, -1, nullptr);
  if (answer == -1) return -1;
  // StartRenaming's 0 becomes 1 here, telling the caller that the name entry scene follows.
  if (answer == kAnswerYes) return StartRenaming(slot) == -1 ? -1 : 1;
  RedrawListScreen(kHireTitle, 0);
  return 0;
}

int DismissUnit(i32 row) {
  ListWindowState& w = g_listWindow;
  // Rows count within the page of 12, so row 3 on page 1 is sorted entry 15.
  const i32 entry = 12 * w.page + row;
  UnitRecord* unit = SortedListUnit(entry);
  if (unit == nullptr || unit->name[0] == 0) return 0;
  const u32 title = static_cast<u32>(w.columnSet + 1);
  // Knights, the hero and bearers of reserved names cannot be dismissed.
  if (unit->unitClass == CLASS_KNIGHT || GetUnitIndex(unit) == kHeroUnit || HasReservedName(*unit)) {
    PlaySe(kSeRefusal, 0);
    RedrawCursor(g_screen);
    if (ShowMessageWindowModal(kMessageY, kCannotDismiss, kMessageOk, 0, -1, nullptr) == -1) return -1;
    RedrawListScreen(title, 1);
    return 0;
  }
  PlaySe(kSeQuestion, 0);
  RedrawCursor(g_screen);
  // The pick holds the sorted-list entry, not the row, because DrawDismissPopup looks the unit up
  // with SortedListUnit.
  w.pick = static_cast<u8>(entry);
  const int answer = ShowMessageWindowModal(kMessageY, kDismissQuestion, kMessageYesNo, 0, -1, DrawDismissPopup);
  if (answer == -1) return -1;
  if (answer == kAnswerYes) {
    RemoveUnitByPtr(unit);
    // ShowListPage steps back a page when the dismissed unit stood alone on the last one: 13
    // entries on page 1 become 12, so page 0 is shown.
    if (ShowListPage(BuildUnitList(kFirstHiredUnit, w.columnSet)) == -1) return -1;
  }
  RedrawListScreen(title, 1);
  return 0;
}

int StartRenaming(i32 unitIndex) {
  if (unitIndex < kHeroUnit || unitIndex > kLastPlayerUnit) return 0;
  g_buttons.Clear();
  g_tasks.Suspend(kTaskCursor);
  if (MeltToColour(-5, 16) == -1) return -1;
  SceneHandover& h = g_sceneHandover;
  // The handover carries the unit, its current name and the entry code to the name entry scene.
  h.namedUnit = static_cast<u8>(unitIndex);
  // A traded or imported name can be longer than the entry's field: it is cut at a whole
  // character so that the field always ends in its terminator.
  std::memset(h.enteredName, 0, sizeof h.enteredName);
  // Zeroed first so every byte after the copied name is a terminator.
  CopyBounded(h.enteredName, kMaxNameBytes + 1, FieldText(g_units[unitIndex].name));
  h.entryCode = ENTRY_RENAMED;
  // Only queues the scene's drawing task; 0 means it was queued, not that the name was entered.
  return QueueSceneTask(kTaskSceneDraw, TASK_FN(EnterNameEntryScene), kPrioritySceneDraw) == -1 ? -1 : 0;
}
