// Which unit the mouse points at: a member slot of the HUD first, else a unit's sprite on the map; the
// last one stays picked for a while after the mouse has left it.
#include "engine/ck12.h"
#include "engine/input.h"
#include "engine/text_draw.h"
#include "game/state/dungeon_records.h"
#include "game/dungeon/dungeon_screen.h"
#include "game/dungeon/floor_treasure.h"
#include "game/state/teams.h"

// Each tick these fold the frame counter into triangle waves: g_pulse5 runs 0 up to 5 and back,
// g_pulse10 runs 0 up to 10 and back.
u8 g_pulse5 = 0;
u8 g_pulse10 = 0;
u8 g_hoveredUnit = 0;
u8 g_stickyUnit = 0;
u8 g_stickyTimer = 0;
i16 g_hoverScreenX = 0;
i16 g_hoverScreenY = 0;
u8 g_showAllHpBars = 0;
u8 g_dungeonSceneReady = 0;
u8 g_pictureIndex = 0;

namespace {

// While the mouse stays on a unit, the timer is reset to this value, so a timer still at 32 means
// the pointer is on it now.
constexpr u8 kStickyFrames = 32;

// The box is 32 x 32, at offsets 48 to 79 from the sprite's draw origin; rows from 383 down belong
// to the HUD and never hit.
bool InsideHoverBox(int x, int y) {
  return g_mouseY < 383 && g_mouseX >= x + 48 && g_mouseX < x + 80 && g_mouseY >= y + 48 && g_mouseY < y + 80;
}

}  // namespace

void UpdateShowAllBars() { g_showAllHpBars = (g_inputKeys & (kInRight | kInShift)) != 0 ? 1 : 0; }

// Slots are 100 x 48, six to a row at y 386 and 430, 106 pixels apart; slot 7 spans x 110..209 and
// y 430..477. DrawMemberSlot uses the same layout. Returns the unit index, or 0 when there is
// none.
int HitTestTeamSlot(int x, int y) {
  const TeamRecord& team = g_teams[g_playerTeam];
  for (int i = 0; i < kPlayerTeamMembers; ++i) {
    const u16 m = team.members[i];
    if (m == 0 || m >= kUnitCount || g_units[m].name[0] == 0) continue;
    const int sx = 4 + 106 * (i % 6);
    const int sy = i < 6 ? 386 : 430;
    if (x >= sx && x < sx + 100 && y >= sy && y < sy + 48) return m;
  }
  return 0;
}

void UpdateHoveredUnit() {
  g_hoveredUnit = static_cast<u8>(HitTestTeamSlot(g_mouseX, g_mouseY));
  if (g_hoveredUnit == 0) return;
  // An escaped unit under the mouse cancels both the pick and its sticky hold.
  if (g_units[g_hoveredUnit].state == UNIT_ESCAPED) {
    g_hoveredUnit = 0;
    g_stickyUnit = 0;
    g_stickyTimer = 0;
    return;
  }
  g_stickyUnit = g_hoveredUnit;
  g_stickyTimer = kStickyFrames;
}

void HoverUnitOnMap(const SurfaceDesc&, int unitIndex, int x, int y) {
  // Only the first sprite inside the box claims an empty pick; later calls for the picked unit
  // just move the name's anchor. With enemy force in view, a claim starts an idle HP bar timer.
  if (g_hoveredUnit == 0 && InsideHoverBox(x, y)) {
    g_hoveredUnit = static_cast<u8>(unitIndex);
    g_stickyUnit = g_hoveredUnit;
    g_hoverScreenX = static_cast<i16>(x);
    g_hoverScreenY = static_cast<i16>(y);
    g_stickyTimer = kStickyFrames;
    UnitRecord& u = g_units[unitIndex];
    if ((g_dungeonState.viewFlags & VIEW_ENEMY_FORCE) != 0 && u.hpBarTimer == 0) u.hpBarTimer = 1;
  } else if (g_hoveredUnit == unitIndex) {
    g_hoverScreenX = static_cast<i16>(x);
    g_hoverScreenY = static_cast<i16>(y);
  }
}

void DrawHoveredName(const SurfaceDesc& surface) {
  // With nothing under the mouse, the sticky unit is restored as the pick and its timer runs down;
  // at 1 or below, or once it has escaped, the hold ends. Nothing is drawn this frame.
  if (g_hoveredUnit == 0) {
    if (g_stickyUnit != 0) {
      g_hoveredUnit = g_stickyUnit;
      if (g_stickyTimer > 0) --g_stickyTimer;
      if (g_stickyTimer <= 1) g_stickyUnit = 0;
      if (g_units[g_hoveredUnit].state == UNIT_ESCAPED) g_stickyUnit = 0;
    }
    return;
  }
  const UnitRecord& u = g_units[g_hoveredUnit];
  if (u.state == UNIT_ESCAPED) {
    g_stickyUnit = 0;
    return;
  }
  // Variant 0 marks the hero's side, 1 any other.
  const int variant = IsSameSide(&u, &g_units[kHeroUnit]) ? 0 : 1;
  DrawKanaText(surface, g_hoverScreenX + 64, g_hoverScreenY + 56, u.name, variant, 1);
}

void DrawTreasureLabel(const SurfaceDesc& surface, int x, int y) {
  const int dungeon = g_dungeonState.dungeon % kDungeonCount;
  const int floor = g_dungeonState.floor % kFloorRows;
  if (!InsideHoverBox(x, y) || IsFloorTreasureGone(dungeon, floor)) return;
  const int bx = x + 48, by = y + 48;
  if (g_treasureState[dungeon][floor].kind == 9) {
    static const std::string orb = Cp932("オーブ");
    DrawKanaText(surface, bx - 4, by + 10, orb.c_str(), 0, 0);
  } else {
    DrawAsciiText(surface, bx - 20, by + 10, "Treasure", 0);
  }
}
