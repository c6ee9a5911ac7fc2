// The formation grid's rules: where each member stands, the templates that place the members whose
// cells collide, and moving members between cells.
#include "game/base/formation_grid.h"

#include <cstring>
#include <utility>

#include "game/state/records.h"
#include "game/state/teams.h"

// The player's team grid that the formation screen fills and edits. The pick and the last template
// start as kNoPick.
u8 g_formationGrid[kGridCells] = {};
u32 g_formationPick = kNoPick;
u32 g_lastFormationTemplate = kNoPick;

namespace {

// Teams with more than 6 members choose among the seven large templates, and smaller teams among
// the two small ones.
constexpr int kSmallTeam = 6;

// Rows from the top; '#' marks a preferred cell.
using TemplateRows = const char* const[7];

const TemplateRows kSmallTemplates[2] = {
    {".......", ".......", "...#...", "...#...", "..###..", "...#...", "......."},
    {".......", "...#...", "...#...", "...#...", "..#.#..", "...#...", "......."},
};
const TemplateRows kLargeTemplates[7] = {
    {".......", "...#...", ".......", ".#.#.#.", ".#...#.", "..###..", ".#.#.#."},
    {".......", ".#...#.", "..#.#..", ".#.#.#.", ".#...#.", "..###..", "......."},
    {".......", "..#.#..", ".#...#.", ".#.#.#.", ".#...#.", "..###..", "......."},
    {".......", ".#...#.", "..#.#..", "...#...", ".......", ".#####.", "..#.#.."},
    {".......", ".......", ".#...#.", "...#...", "..#.#..", ".#...#.", "#.###.#"},
    {".......", "..#.#..", "#.....#", "...#...", ".#...#.", "..#.#..", "#..#..#"},
    {".......", "..#.#..", ".#####.", "..###..", ".......", "..#.#..", "......."},
};

// Cell c lies at row c / 7 and column c % 7, so cell 24 is row 3, column 3, the centre.
bool Marked(const TemplateRows& rows, int cell) { return rows[cell / 7][cell % 7] == '#'; }

// The inverse of FormationCellOf. Cell 10 (row 1, column 3) gives formX 0 and formY 2.
void SetOffsetsOfCell(UnitRecord& unit, int cell) {
  unit.formX = static_cast<i8>(3 - cell % 7);
  unit.formY = static_cast<i8>(3 - cell / 7);
}

// Value is member slot + 1. Null is returned for value 0, values past kTeamMembers, a bad team,
// unit index 0 or out of range, or an unnamed unit.
UnitRecord* MemberOfValue(i32 team, u8 value) {
  if (value == 0 || value > kTeamMembers || team < 0 || team >= kTeamCount) return nullptr;
  const u16 index = g_teams[team].members[value - 1];
  if (index == 0 || index >= kUnitCount || g_units[index].name[0] == 0) return nullptr;
  return &g_units[index];
}

}  // namespace

i32 FormationCellOf(i32 fx, i32 fy) {
  if (fx < -3 || fx > 3 || fy < -3 || fy > 3) return -1;
  // For fx 1 and fy -2 this gives 24 + 14 - 1 = 37, which is row 5, column 2.
  return kLeaderCell - 7 * fy - fx;
}

u8 GetFormationCell(const UnitRecord& unit, const u8* grid) {
  const i32 cell = FormationCellOf(unit.formX, unit.formY);
  return cell < 0 ? 0 : grid[cell];
}

void SetFormationCell(const UnitRecord& unit, u8 value, u8* grid) {
  const i32 cell = FormationCellOf(unit.formX, unit.formY);
  if (cell >= 0) grid[cell] = value;
}

i32 PickTemplateCell(u32 formationTemplate, const u8* grid) {
  // The template index is taken modulo the template count, so any value is accepted. The size is
  // counted for g_playerTeam, whichever team is being built.
  const TemplateRows& rows = CountTeamMembers(g_playerTeam) > kSmallTeam ? kLargeTemplates[formationTemplate % 7]
                                                                          : kSmallTemplates[formationTemplate % 2];
  for (int c = 0; c < kGridCells; ++c) {
    if (Marked(rows, c) && grid[c] == 0) return c;
  }
  // With every preferred cell taken, the first free cell is used. With the grid full, cell 0 is
  // answered.
  for (int c = 0; c < kGridCells; ++c) {
    if (grid[c] == 0) return c;
  }
  return 0;
}

void BuildFormationGrid(i32 team, u32 formationTemplate, u8* grid) {
  // The grid is cleared first, so only members placed below appear in it.
  std::memset(grid, 0, kGridCells);
  UnitRecord* leader = MemberOfValue(team, 1);
  if (leader == nullptr) return;
  leader->formX = 0;
  leader->formY = 0;
  grid[kLeaderCell] = 1;
  // Slots are walked from last to second. When two members claim one cell, the higher slot keeps
  // it and the lower slot is moved by the template.
  for (int slot = kTeamMembers - 1; slot >= 1; --slot) {
    UnitRecord* unit = MemberOfValue(team, static_cast<u8>(slot + 1));
    if (unit == nullptr) continue;
    const u8 value = static_cast<u8>(slot + 1);
    // Offsets outside the grid (a damaged or traded record) count as a collision.
    const i32 own = FormationCellOf(unit->formX, unit->formY);
    if (own >= 0 && grid[own] == 0) {
      grid[own] = value;
      continue;
    }
    const i32 cell = PickTemplateCell(formationTemplate, grid);
    grid[cell] = value;
    SetOffsetsOfCell(*unit, cell);
  }
}

void SwapGridCells(u32 cellA, u32 cellB) {
  if (cellA >= kGridCells || cellB >= kGridCells) return;
  // Only the values are swapped. Offsets are then rewritten from the new cells, and an empty cell
  // has no unit to update.
  std::swap(g_formationGrid[cellA], g_formationGrid[cellB]);
  if (UnitRecord* a = FormationCellUnit(cellA)) SetOffsetsOfCell(*a, static_cast<int>(cellA));
  if (UnitRecord* b = FormationCellUnit(cellB)) SetOffsetsOfCell(*b, static_cast<int>(cellB));
}

UnitRecord* FormationCellUnit(u32 cell) {
  if (cell >= kGridCells) return nullptr;
  return MemberOfValue(g_playerTeam, g_formationGrid[cell]);
}
