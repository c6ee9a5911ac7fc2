/*
 * Keeps three things in step: a unit's team byte, the member slot held in bits 1..5 of its
 * slotBits, and the team's members array, where 0 marks an empty place. AddToTeam and
 * RemoveFromTeam change them together, and the counting and side queries only read them. Units
 * compare sides through the side byte of their teams' records.
 */
#include "game/state/teams.h"

#include "game/state/unit_slots.h"

namespace {

bool ValidTeam(int team) { return team >= 0 && team < kTeamCount; }
// Index 0 is refused because a member word of 0 means an empty place, so unit 0 can never be
// stored as a member.
bool ValidUnit(int index) { return index > 0 && index < kUnitCount; }

// The slot sits in bits 1..5: slotBits 0x0B gives (0x0B >> 1) & 0x1F = 5. AddToTeam's mask ~0x3E
// leaves bit 0 and bits 6..7 untouched.
int SlotOf(const UnitRecord& unit) { return (unit.slotBits >> 1) & 0x1F; }

}  // namespace

int AddToTeam(int team, int unitIndex) {
  if (!ValidTeam(team) || !ValidUnit(unitIndex)) return -1;
  TeamRecord& record = g_teams[team];
  const int slots = team == g_playerTeam ? kPlayerTeamMembers : kTeamMembers;
  for (int slot = 0; slot < slots; ++slot) {
    if (record.members[slot] != 0) continue;
    record.members[slot] = static_cast<u16>(unitIndex);
    UnitRecord& unit = g_units[unitIndex];
    unit.team = static_cast<i8>(team);
    unit.slotBits = static_cast<u8>((unit.slotBits & ~0x3E) | (slot << 1));
    return 0;
  }
  return -1;
}

void RemoveFromTeam(int unitIndex) {
  if (!ValidUnit(unitIndex)) return;
  UnitRecord& unit = g_units[unitIndex];
  if (unit.team == -1) return;
  if (ValidTeam(unit.team)) {
    const int slot = SlotOf(unit);
    u16* members = g_teams[unit.team].members;
    // The member word is cleared only while it still holds this unit, so stale slot bits never
    // empty another unit's place. The team byte becomes -1 either way.
    if (slot < kTeamMembers && members[slot] == unitIndex) members[slot] = 0;
  }
  unit.team = -1;
}

void ClearOtherTeams(int team) {
  for (int t = 0; t < kTeamCount; ++t) {
    if (t == team) continue;
    for (const u16 member : g_teams[t].members) {
      if (member != 0) RemoveFromTeam(member);
    }
  }
}

void ClearTeamSlots(int team, int first, int last) {
  if (!ValidTeam(team)) return;
  if (first < 0) first = 0;
  if (last >= kTeamMembers) last = kTeamMembers - 1;
  for (int slot = first; slot <= last; ++slot) {
    const int member = g_teams[team].members[slot];
    if (!ValidUnit(member)) continue;
    g_units[member].formX = 0;
    g_units[member].formY = 0;
    RemoveFromTeam(member);
  }
}

int GetTeamSlot(int unitIndex) {
  if (unitIndex < 0 || unitIndex >= kUnitCount) return -1;
  const UnitRecord& unit = g_units[unitIndex];
  if (unit.team == -1) return -1;
  return SlotOf(unit);
}

int CountTeamMembers(int team) {
  if (!ValidTeam(team)) return 0;
  int n = 0;
  for (const u16 member : g_teams[team].members) {
    if (member != 0) ++n;
  }
  return n;
}

int IsSameSide(const UnitRecord* a, const UnitRecord* b) {
  if (a == nullptr || b == nullptr || !IsNamed(*a) || !IsNamed(*b)) return 0;
  if (!ValidTeam(a->team) || !ValidTeam(b->team)) return 0;
  return g_teams[a->team].side == g_teams[b->team].side ? 1 : 0;
}

int GetUnitSide(int unitIndex) {
  if (unitIndex < 0 || unitIndex >= kUnitCount) return -1;
  const int team = g_units[unitIndex].team;
  return ValidTeam(team) ? g_teams[team].side : -1;
}

int CountOpposingUnits(int team) {
  if (!ValidTeam(team)) return 0;
  const int side = g_teams[team].side;
  int n = 0;
  for (const TeamRecord& other : g_teams) {
    // A team whose first place is empty is skipped whole, even if later places hold members.
    if (other.members[0] == 0 || other.side == side) continue;
    for (const u16 member : other.members) {
      if (member != 0 && member < kUnitCount && g_units[member].state != UNIT_ESCAPED) ++n;
    }
  }
  return n;
}
