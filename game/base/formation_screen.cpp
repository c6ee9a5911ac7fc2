// The formation screen: the team's members in rows beside the 7 x 7 grid, moving a member by a
// first click on it and a second on its new cell, and the help and tooltips around them.
#include <string>

#include "engine/buttons.h"
#include "engine/ck12.h"
#include "engine/input.h"
#include "engine/sound.h"
#include "engine/surface.h"
#include "engine/text_draw.h"
#include "game/base/base_scene.h"
#include "game/base/base_sounds.h"
#include "game/base/formation_grid.h"
#include "game/base/help_widgets.h"
#include "game/base/list_modes.h"
#include "game/base/list_window.h"
#include "game/base/menu_bar.h"
#include "game/base/row_widgets.h"
#include "game/base/text_widgets.h"
#include "game/state/field_text.h"
#include "game/state/records.h"
#include "game/state/teams.h"
#include "game/state/unit_slots.h"

namespace {

// One button per cell, ids 192 to 240 (192 + 48). The leader button takes 241.
constexpr u16 kFirstGridButton = 192;
constexpr u16 kLastGridButton = 240;
constexpr u16 kLeaderButton = 241;
constexpr u16 kGridPanelFrame = 191;
constexpr u16 kGridCellFrame = 192;
constexpr i32 kSmallPortraitFrame = 194;
constexpr int kSmallPortraits = 8;
constexpr i32 kEmptyTeamFrame = 130;
constexpr i32 kHelpLeaderStays = 31;
constexpr i32 kHelpMemberPicked = 38;
constexpr u8 kGridHoverSe = 19;
// Right clicks name grid buttons by their id less the first row button's.
constexpr i32 kGridIndexOffset = kFirstGridButton - kFirstRowButton;
constexpr int kSeSwap = 3;
constexpr int kSePicked = 20;
constexpr int kSeNothing = 2;

// Value 1 is member slot 0, the leader.
bool IsLeaderCell(u32 cell) { return cell < kGridCells && g_formationGrid[cell] == 1; }

// The grid cell of a listed unit; -1 when it stands in none.
i32 CellOfUnit(const UnitRecord* unit) {
  // Compares unit pointers across all 49 cells, so a unit outside the grid gives -1.
  if (unit == nullptr) return -1;
  for (int c = 0; c < kGridCells; ++c) {
    if (FormationCellUnit(static_cast<u32>(c)) == unit) return c;
  }
  return -1;
}

// The row (among the first 12) that lists the unit; -1 when none.
i32 RowOfUnit(const UnitRecord* unit) {
  for (i32 r = 0; r < 12; ++r) {
    const UnitRecord* listed = SortedListUnit(r);
    // The sorted list ends at its first missing entry.
    if (listed == nullptr) break;
    if (listed == unit) return r;
  }
  return -1;
}

// The unit the mouse points at, through its row or its grid cell.
const UnitRecord* PointedUnit() {
  const u16 id = g_buttons.pointedId;
  if (id >= kFirstRowButton && id <= kLastRowButton) return SortedListUnit(id - kFirstRowButton);
  if (id >= kFirstGridButton && id <= kLastGridButton) return FormationCellUnit(id - kFirstGridButton);
  return nullptr;
}

int RefuseLeader() {
  PlaySe(kSeRefusal, 0);
  return ShowBaseHelp(kHelpLeaderStays) == -1 ? -1 : 0;
}

void DrawMemberInGrid(const SurfaceDesc& s, const UnitRecord& unit, i32 number, bool picked, bool pointed) {
  // Offsets (0, 0) give (452, 190), the centre button. formX 3 gives x 332, the leftmost column
  // that CreateFormationButtons uses, so the drawn members line up with the cell buttons.
  const i32 gx = 452 - 40 * unit.formX;
  const i32 gy = 190 - 40 * unit.formY;
  if (picked) FillRect(s, gx + 1, gy + 1, 38, 38, 126);
  if (pointed) CheckerRect(s, gx + 1, gy + 1, 38, 38, 94);
  FrameRect(s, gx, gy, 40, 40, 122);
  // Portraits numbered 8 or higher fall back to portrait 0.
  const int portrait = unit.portrait < kSmallPortraits ? unit.portrait : 0;
  g_sceneImage.DrawClipped(s, s, gx, gy, kSmallPortraitFrame + portrait);
  DrawNumber(s, gx + 10, gy + 4, number, 0, 1, 0);
}

}  // namespace

// Clears any pick, lists only the team's members and builds the grid with template 1. Answers the
// member count, or -1 when a button cannot be added.
i32 OpenFormation() {
  g_formationPick = kNoPick;
  DrawListFrame(g_backBuffer, 8, 0, 0);
  g_sceneImage.DrawClipped(g_backBuffer, g_backBuffer, 318, 57, kGridPanelFrame);
  BuildUnitList(kHeroUnit, g_listWindow.columnSet);
  const i32 n = FilterTeamMembers();
  BuildFormationGrid(g_playerTeam, 1, g_formationGrid);
  if (CreateFormationButtons() == -1) return -1;
  return n;
}

int CreateFormationButtons() {
  // The old buttons are removed first so that reopening the screen does not add them twice.
  RemoveFormationButtons();
  for (int c = 0; c < kGridCells; ++c) {
    const i32 x = 332 + 40 * (c % 7);
    const i32 y = 70 + 40 * (c / 7);
    if (g_buttons.Add(static_cast<u16>(kFirstGridButton + c), x, y, &g_sceneImage, kGridCellFrame, kButtonNormal,
                      kGridHoverSe) == -1) {
      return -1;
    }
  }
  // The leader button sits at the centre cell's position, over grid button 216 (192 + 24).
  return g_buttons.Add(kLeaderButton, 452, 190, &g_sceneImage, kGridCellFrame, 0, kGridHoverSe) == -1 ? -1 : 0;
}

void RemoveFormationButtons() {
  for (u16 id = kFirstGridButton; id <= kLeaderButton; ++id) g_buttons.Remove(id);
}

void DrawFormation(const SurfaceDesc& s) {
  // An empty list shows only its notice: no tooltip, help, rows or grid.
  if (SortedListUnit(0) == nullptr) {
    DrawEmptyListNotice(s, kEmptyTeamFrame);
    return;
  }
  const UnitRecord* pointed = PointedUnit();
  const u16 id = g_buttons.pointedId;
  const bool onGrid = id >= kFirstGridButton && id <= kLastGridButton;
  if (pointed != nullptr) {
    DrawUnitTooltip(s, pointed);
  } else if (onGrid || (id == 0 && g_mouseY > 50)) {
    DrawFormationHelp(s);  // an empty cell, or nothing pointed below the header
  }
  const UnitRecord* picked = FormationCellUnit(g_formationPick);
  for (i32 r = 0; r < 12; ++r) {
    const UnitRecord* unit = SortedListUnit(r);
    // Rows stop at the first missing or unnamed unit.
    if (unit == nullptr || unit->name[0] == 0) break;
    const i32 y = 87 + 23 * r;
    if (unit == picked) FillRect(s, 98, y, 220, 23, 126);
    if (unit == pointed) CheckerRect(s, 98, y, 220, 23, 94);
    DrawNumber(s, 124, y + 4, r + 1, 0, 2, 0);
    const std::string name(FieldText(unit->name));
    DrawClassIconAndName(s, 144, y, unit->unitClass, name.c_str());
    DrawCrest(s, 273, y, unit->crest, 0);
    FillRect(s, 98, y + 22, 220, 1, 91);
    // Only members whose offsets lie inside the grid are drawn on it, numbered as their row.
    if (FormationCellOf(unit->formX, unit->formY) >= 0) DrawMemberInGrid(s, *unit, r + 1, unit == picked, unit == pointed);
  }
}

void DrawFormationHelp(const SurfaceDesc& s) {
  // No help is drawn while a help page is open or while the mouse is over the advisor box.
  if (g_listWindow.helpShowing) return;
  const Rect& box = kAdvisorBox;
  if (g_mouseX >= box.x && g_mouseX < box.x + box.width && g_mouseY >= box.y && g_mouseY < box.y + box.height) return;
  if (g_formationPick == kNoPick) {
    DrawHelpPicture(g_helpImage, s, kHelpLeaderStays, 0);
    DrawMapAbilityLine(s, 3);
  } else {
    DrawHelpPicture(g_helpImage, s, kHelpMemberPicked, 0);
  }
}

int ClickFormationRow(i32 row) {
  const UnitRecord* unit = SortedListUnit(row);
  if (unit == nullptr || unit->name[0] == 0) return 0;
  const i32 cell = CellOfUnit(unit);
  // Row 0 and any unit standing in the leader's cell are refused, so the leader never moves.
  if (row == 0 || (cell >= 0 && IsLeaderCell(static_cast<u32>(cell)))) return RefuseLeader();
  if (cell < 0) return 0;
  // The first click picks the member's cell, and a second click on another member swaps the two
  // cells.
  if (g_formationPick != kNoPick) {
    PlaySe(kSeSwap, 0);
    SwapGridCells(g_formationPick, static_cast<u32>(cell));
    g_formationPick = kNoPick;
  } else {
    PlaySe(kSePicked, 0);
    g_formationPick = static_cast<u32>(cell);
  }
  return 0;
}

int ClickFormationCell(i32 cell) {
  if (cell < 0 || cell >= kGridCells) return 0;
  const u32 c = static_cast<u32>(cell);
  // A pending pick can be swapped into an empty cell, which moves the member there. An empty cell
  // with no pick only plays a sound.
  if (IsLeaderCell(c)) {
    if (RefuseLeader() == -1) return -1;
  } else if (g_formationPick != kNoPick) {
    PlaySe(kSeSwap, 0);
    SwapGridCells(g_formationPick, c);
    g_formationPick = kNoPick;
  } else if (g_formationGrid[c] != 0) {
    PlaySe(kSePicked, 0);
    g_formationPick = c;
  } else {
    PlaySe(kSeNothing, 0);
  }
  // The hot button and the input are reset so that the click is not handled again.
  g_buttons.ResetHot();
  ResetInput();
  return 0;
}

int RightClickFormation(int onRow, i32 index) {
  // A right click while a member is picked only cancels the pick.
  if (g_formationPick != kNoPick) {
    PlaySe(kSeNothing, 0);
    g_formationPick = kNoPick;
    return 0;
  }
  i32 row = -1;
  if (onRow) {
    row = index;
  } else {
    const i32 cell = index - kGridIndexOffset;
    if (cell >= 0 && cell < kGridCells) row = RowOfUnit(FormationCellUnit(static_cast<u32>(cell)));
  }
  if (row < 0) {
    PlaySe(kSeNothing, 0);
    return 0;
  }
  // A right click on a listed row, or on the cell of a listed unit, is passed to ClickRosterRow,
  // and its answer is returned.
  const int answer = ClickRosterRow(row);
  g_buttons.ResetHot();
  return answer;
}
