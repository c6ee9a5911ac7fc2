// Which cell a unit stands on: the occupant byte, the shot overlay, and putting a unit on the map.
#include "game/state/dungeon_records.h"
#include "game/dungeon/map_probes.h"

namespace {

// The unit's cell index, or -1 off the map.
int UnitCell(const UnitRecord& u) { return IsInMap(u.x, u.y) ? u.y * kMapSize + u.x : -1; }

bool HasName(const UnitRecord& u) { return u.name[0] != 0; }

}  // namespace

int LeaveCell(int unitIndex) {
  const int cell = UnitCell(g_units[unitIndex]);
  if (cell >= 0) g_map[cell].occupant = 0;
  return cell;
}

int EnterCell(int unitIndex) {
  const int cell = UnitCell(g_units[unitIndex]);
  // The occupant byte holds indices up to 255 only; spawned units stay far below that.
  if (cell >= 0 && unitIndex >= 1 && unitIndex <= 255) g_map[cell].occupant = static_cast<u8>(unitIndex);
  return cell;
}

void ClearShotMark(const UnitRecord* unit) {
  if (unit->shotKind == 0 || !IsInMap(unit->shotX, unit->shotY)) return;
  g_map[unit->shotY * kMapSize + unit->shotX].overlay = 0;
}

int PlaceUnitOnMap(int unitIndex, int fromUnit) {
  if (unitIndex < 1 || unitIndex >= kUnitCount || !HasName(g_units[unitIndex])) return 0;
  UnitRecord& unit = g_units[unitIndex];
  const int own = UnitCell(unit);
  if (own >= 0) {
    const MapCell& c = g_map[own];
    const bool free = c.occupant == 0 && c.terrain != 0 && (c.flags & CELL_BLOCKED) == 0 && c.treasure == 0;
    if (c.occupant == unitIndex || free) return EnterCell(unitIndex);
  }
  i32 x = g_units[fromUnit].x;
  i32 y = g_units[fromUnit].y;
  const int cell = FindNearestFreeCell(&x, &y);
  unit.x = static_cast<i16>(x);
  unit.y = static_cast<i16>(y);
  EnterCell(unitIndex);
  return cell;
}
