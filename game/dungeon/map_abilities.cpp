// Gates and the map abilities the player's team lends: what the minimaps show and which cells start
// explored.
#include "game/state/dungeon_records.h"
#include "game/dungeon/floor_life_cycle.h"
#include "game/dungeon/map_probes.h"

namespace {

// The view bits that the team's gear and crests decide; UpdateMapAbilities replaces only these and
// keeps every other viewFlags bit.
constexpr u8 kAbilityBits = VIEW_MCIRCLE | VIEW_ENEMIES | VIEW_TREASURE | VIEW_ENEMY_FORCE;
constexpr u8 kSeeingCrest = 8;

// The abilities a weapon's magic effect lends.
u8 EffectAbility(u8 effect) {
  switch (effect) {
    case 7: return VIEW_TREASURE;
    case 8: return VIEW_MCIRCLE;
    case 9: return VIEW_ENEMIES;
    case 10: return VIEW_ENEMY_FORCE;
    default: return 0;
  }
}

// ORs the abilities of each named member that has not escaped; a member index of 0 marks an empty
// slot. The seeing crest lends three views but not the enemy force view, and a ranking battle
// takes away the circle and treasure views.
u8 TeamAbilities() {
  u8 bits = 0;
  if (g_playerTeam < 0 || g_playerTeam >= kTeamCount) return bits;
  const TeamRecord& team = g_teams[g_playerTeam];
  for (int slot = 0; slot < kPlayerTeamMembers; ++slot) {
    const int i = team.members[slot];
    if (i == 0) continue;
    const UnitRecord& u = g_units[i];
    if (u.name[0] == 0 || u.state == UNIT_ESCAPED) continue;
    bits |= EffectAbility(u.weapon.effect);
    if (u.crest == kSeeingCrest) bits |= VIEW_MCIRCLE | VIEW_ENEMIES | VIEW_TREASURE;
  }
  if (g_progress.rankingBattle != 0) bits &= ~(VIEW_MCIRCLE | VIEW_TREASURE);
  return bits;
}

// Callers stay inside 1..126, so all eight neighbours are on the map.
bool HasVoidNeighbour(int x, int y) {
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx)
      if ((dx != 0 || dy != 0) && g_map[(y + dy) * kMapSize + x + dx].terrain == 0) return true;
  return false;
}

}  // namespace

// The centre becomes a gate and the ring a gate area, each losing the other flag; cells off the
// map are skipped.
void MarkGateCells(int x, int y) {
  for (int dy = -1; dy <= 1; ++dy) {
    for (int dx = -1; dx <= 1; ++dx) {
      if (!IsInMap(x + dx, y + dy)) continue;
      MapCell& c = g_map[(y + dy) * kMapSize + x + dx];
      if (dx == 0 && dy == 0)
        c.flags = static_cast<u8>((c.flags | CELL_GATE) & ~CELL_GATE_AREA);
      else
        c.flags = static_cast<u8>((c.flags | CELL_GATE_AREA) & ~CELL_GATE);
    }
  }
}

void UpdateMapAbilities(int abilitiesOnly, int gates) {
  DungeonState& s = g_dungeonState;
  s.viewFlags = static_cast<u8>((s.viewFlags & ~kAbilityBits) | TeamAbilities());
  if (abilitiesOnly != 0) return;

  // With gates 2, key points 0 and 1 are both marked; with gates 1, only key point 1.
  if (gates >= 2) MarkGateCells(s.keyX[0], s.keyY[0]);
  if (gates >= 1) MarkGateCells(s.keyX[1], s.keyY[1]);

  const bool gatesSeen = (s.viewFlags & VIEW_MCIRCLE) != 0;
  for (MapCell& c : g_map) {
    // Every cell turns unseen unless the circle view is on and the cell belongs to a gate block.
    if (!gatesSeen || (c.flags & (CELL_GATE | CELL_GATE_AREA)) == 0) c.flags |= CELL_UNSEEN;
    c.darkness = 15;
  }
  for (int y = 1; y <= 126; ++y) {
    for (int x = 1; x <= 126; ++x) {
      MapCell& c = g_map[y * kMapSize + x];
      if (c.object != 0 || (c.terrain != 0 && HasVoidNeighbour(x, y))) c.flags |= CELL_EDGE;
    }
  }
}
