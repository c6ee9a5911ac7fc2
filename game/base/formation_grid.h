// The 7 x 7 formation grid of the player's team: a cell holds the member slot + 1 of the unit that
// stands there (the leader, slot 0, in the centre cell 24), or 0 when empty. Cell 7 row + col
// stands for the offsets fx = 3 - col, fy = 3 - row.
#pragma once

#include "engine/types.h"

struct UnitRecord;

constexpr int kGridCells = 49;
constexpr int kLeaderCell = 24;
constexpr u32 kNoPick = 0xFFFFFFFFu;

extern u8 g_formationGrid[kGridCells];
// The cell of the member waiting for its second click; kNoPick for none.
extern u32 g_formationPick;
// The template of the last automatic organisation; kNoPick before the first.
extern u32 g_lastFormationTemplate;

// The cell of the offsets; -1 when they lie outside the grid.
i32 FormationCellOf(i32 fx, i32 fy);
// The unit's cell value; 0 for offsets outside the grid.
u8 GetFormationCell(const UnitRecord& unit, const u8* grid);
// Writes the value into the unit's cell; nothing for offsets outside the grid.
void SetFormationCell(const UnitRecord& unit, u8 value, u8* grid);
// The preferred free cell of the template (small templates for teams of at most 6), else the first
// free cell, else 0.
i32 PickTemplateCell(u32 formationTemplate, const u8* grid);
// Places the team's members: each keeps its cell unless it collides (or lies outside the grid), in
// which case the template places it and its offsets follow.
void BuildFormationGrid(i32 team, u32 formationTemplate, u8* grid);
// Exchanges two cells of g_formationGrid; the members in them take their new cells' offsets.
void SwapGridCells(u32 cellA, u32 cellB);
// The unit of the player's team in the cell; nullptr for an empty cell.
UnitRecord* FormationCellUnit(u32 cell);
