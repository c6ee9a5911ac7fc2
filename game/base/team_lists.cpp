// The player's team: joining and leaving it, the filters of the team lists, the automatic
// organisation and the check for unarmed members.
#include "engine/cursor.h"
#include "engine/input.h"
#include "engine/message_window.h"
#include "engine/random.h"
#include "engine/sound.h"
#include "game/base/base_scene.h"
#include "game/base/base_sounds.h"
#include "game/base/formation_grid.h"
#include "game/base/list_modes.h"
#include "game/base/list_window.h"
#include "game/base/map_abilities.h"
#include "game/base/menu_bar.h"
#include "game/state/records.h"
#include "game/state/teams.h"
#include "game/state/unit_slots.h"

namespace {

// Edits the player's team from the list screens. ToggleTeamMember takes the unit on a list row out
// of its team or adds it to g_playerTeam, refusing the hero, and recomputes the map abilities
// after each change. The two filters pass predicates to KeepListedUnits. AutoOrganiseTeam chooses
// a formation template different from the last one and asks for confirmation. It then refills the
// team from a freshly built unit list, builds the formation grid, and opens the formation command.
constexpr u16 kHeroStaysMessage = 24;
constexpr u16 kAutoOrganiseQuestion = 17;
constexpr i32 kHelpOrganised = 32;
constexpr int kStrengthColumns = 3;
constexpr int kOrganisedMembers = 11;
constexpr int kSeJoin = 3;
constexpr int kSeLeave = 5;
constexpr int kSeFull = 1;
constexpr int kSeAccepted = 0;
constexpr int kSeDeclined = 16;

int KeepUsable(UnitRecord& unit) {
  // A unit with hp 0 or less is taken out of its team as a side effect of filtering, and returns 0
  // so it leaves the list.
  if (unit.hp > 0) return 1;
  RemoveFromTeam(GetUnitIndex(&unit));
  return 0;
}

// A team of -1 means the unit belongs to no team.
int KeepTeamMember(UnitRecord& unit) { return unit.team != -1 ? 1 : 0; }

}  // namespace

int ToggleTeamMember(i32 row) {
  ListWindowState& w = g_listWindow;
  if (row < 0 || row >= 12) return 0;
  // There are 12 rows per page.
  UnitRecord* unit = SortedListUnit(12 * w.page + row);
  if (unit == nullptr || unit->name[0] == 0) return 0;
  const int index = GetUnitIndex(unit);
  // The hero can neither leave nor be toggled. After the message, the list is redrawn with title
  // columnSet + 1.
  if (index == kHeroUnit) {
    RedrawCursor(g_screen);
    PlaySe(kSeRefusal, 0);
    if (ShowMessageWindowModal(kMessageY, kHeroStaysMessage, kMessageOk, 0, -1, nullptr) == -1) return -1;
    RedrawListScreen(static_cast<u32>(w.columnSet + 1), 1);
    ResetInput();
    return 0;
  }
  // A unit in any team is taken out, not only a member of the player's team.
  if (unit->team != -1) {
    PlaySe(kSeLeave, 0);
    RemoveFromTeam(index);
  } else if (CountTeamMembers(g_playerTeam) >= kPlayerTeamMembers) {
    // A full team only plays a sound; membership is left as it was.
    PlaySe(kSeFull, 0);
  } else {
    PlaySe(kSeJoin, 0);
    AddToTeam(g_playerTeam, index);
  }
  RefreshMapAbilities();
  ResetInput();
  return 0;
}

i32 FilterUsableUnits() { return KeepListedUnits(KeepUsable); }

i32 FilterTeamMembers() { return KeepListedUnits(KeepTeamMember); }

int TeamHasUnarmedMember(i32 team) {
  if (team < 0 || team >= kTeamCount) return 0;
  for (const u16 index : g_teams[team].members) {
    // Index 0 marks an empty member slot, and out-of-range indices are skipped too.
    if (index == 0 || index >= kUnitCount) continue;
    const UnitRecord& unit = g_units[index];
    // A named member whose weapon has no name counts as unarmed.
    if (IsNamed(unit) && !IsNamed(unit.weapon)) return 1;
  }
  return 0;
}

int AutoOrganiseTeam(i32 team) {
  if (team < 0 || team >= kTeamCount) return 0;
  u32 t = 0;
  // The template is rerolled until it differs from the last one, and it is stored before the
  // question, so even a declined organisation changes g_lastFormationTemplate.
  do {
    t = static_cast<u32>(g_random.Mod(7));
  } while (t == g_lastFormationTemplate);
  g_lastFormationTemplate = t;

  const int answer = AskConfirmation(kAutoOrganiseQuestion, kMessageYesNo, 3);
  if (answer == -1) return -1;
  if (answer != kAnswerYes) {
    PlaySe(kSeDeclined, 0);
    CloseListWindow();
    return 0;
  }
  PlaySe(kSeAccepted, 0);
  BuildUnitList(kFirstHiredUnit, kStrengthColumns);
  // Slot 0, the leader, is kept; the slots from 1 on are emptied.
  ClearTeamSlots(team, 1, kTeamMembers - 1);
  int joined = 0;
  // The loop ends after 11 successful joins or at the end of the list. Knights are skipped, and a
  // failed AddToTeam is not counted.
  for (i32 i = 0; joined < kOrganisedMembers; ++i) {
    UnitRecord* unit = SortedListUnit(i);
    if (unit == nullptr) break;
    if (unit->unitClass == CLASS_KNIGHT) continue;
    unit->formX = 0;
    unit->formY = 0;
    if (AddToTeam(team, GetUnitIndex(unit)) == 0) ++joined;
  }
  // Every new member stands on the leader's cell, so the template places them all; only the
  // offsets this gives are kept.
  u8 scratch[kGridCells];
  BuildFormationGrid(team, t, scratch);
  // -1 from the formation command or the help is passed up; 1 means the team was organised.
  if (HandleMenuCommand(kFormationCommand, 1, 0) == -1) return -1;
  if (ShowBaseHelp(kHelpOrganised) == -1) return -1;
  return 1;
}
