// The small queries and updates the simulation rests on: a unit's cell, distances and boxes, cell
// probes, whether a unit can act or be hit, sight, the free-cell and nearest-enemy searches, battle
// stats with the force-up bonuses, the player's team facing and the hero's command direction.
#pragma once

#include "engine/types.h"
#include "game/state/records.h"

// The answer of a cell probe.
enum ProbeResult : int {
  PROBE_BLOCKED = 0,
  PROBE_FREE = 1,
  PROBE_ALLY = 2,
  PROBE_ENEMY = 3,
  PROBE_TREASURE = 4,
};

// Enemy search radius of a team member by class.
extern const u8 g_sightByClass[5];

// Cells and occupancy. Both answer the unit's cell index, or -1 (nothing written) when the unit
// stands off the map.
int LeaveCell(int unitIndex);
// Writes the index only for a unit that can stand on the map (1..255).
int EnterCell(int unitIndex);
void ClearShotMark(const UnitRecord* unit);
// Puts a unit on its own cell when it is free (or already holds it), else on the cell nearest to
// fromUnit's position; the cell index, or 0 for an index outside 1..277 or a unit without a name.
int PlaceUnitOnMap(int unitIndex, int fromUnit);

// Distances and boxes; all bounds inclusive.
int GetChebyshevDistance(int x0, int y0, int x1, int y1);
int GetUnitDistance(const UnitRecord* a, const UnitRecord* b);
int IsInMap(int x, int y);
int IsPointInBox(int x, int y, int cx, int cy, int r);
int IsUnitInBox(const UnitRecord* unit, int x, int y, int r);
// Adds the step of direction & 7; a negative direction changes nothing.
void OffsetByDirection(i32* x, i32* y, int direction);

// Probes.
int IsCellFreeFor(int unitIndex, int x, int y);
ProbeResult ProbeCell(const UnitRecord* unit, int x, int y, int* cellIndex);
// The neighbour in direction stepCode & 7; PROBE_BLOCKED (0) for codes below 8.
ProbeResult ProbeDirection(const UnitRecord* unit, int stepCode, int* cellIndex);

// Unit tests.
int CannotAct(int unitIndex);
int CanBeHit(const UnitRecord* unit);
int GetSightRange(const UnitRecord* unit);

// Searches. Each answers a cell index and writes the cell into x and y, or -1.
int FindNearestFreeCell(i32* x, i32* y);
// A random free cell not within r of (px, py) on both axes; then any random free cell.
int FindRandomFreeCell(i32* x, i32* y, int px, int py, int r);
// The nearest unit of another side than the unit standing on (x, y), up to radius - 1 cells away;
// -1 also when the searcher strays more than 4 cells from its living leader (null: no leader).
int FindNearestOtherSide(i32* x, i32* y, int radius, const UnitRecord* leader, int* sameSideUnit);

// Battle stats.
void RecomputeBattleStats(int unitIndex);
void EndForceUp(int unitIndex);
void RecomputeTeamBattleStats();

// The player's team and the hero's commands.
struct ScreenPoint {
  i32 x;
  i32 y;
};
void FaceTeamToward(int team, int direction);
ScreenPoint GetPlayerScreenPos();
// Radians clockwise from screen-up of (x0, y0) around (x1, y1).
float GetAngleBetween(float x0, float y0, float x1, float y1);
// 0..7, or -1 for a mouse outside the map view.
int GetMouseDirection();
int GetKeyDirection(u16 inputBits, u16 numpadBits);
// The first direction from start on (clockwise) whose neighbour holds an enemy; -1 when none.
int FindEnemyDirection(const UnitRecord* unit, int startDirection);

// The tile sheet number of a floor.
int PickFloorTileset(int floor);
