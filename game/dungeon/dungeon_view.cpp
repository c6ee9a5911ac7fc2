// One frame of the dungeon screen: the light around the hero, the view list, and the isometric view
// drawn in three passes (floor and walls; treasure, pillars and units; shots passing over cells).
#include <algorithm>
#include <cstring>

#include "engine/ck12.h"
#include "engine/colour_tables.h"
#include "engine/text_draw.h"
#include "game/dungeon/directions.h"
#include "game/state/dungeon_records.h"
#include "game/dungeon/dungeon_screen.h"
#include "game/dungeon/effect_anims.h"
#include "game/dungeon/lighting.h"
#include "game/dungeon/unit_traits.h"
#include "game/state/gauge.h"
#include "game/state/teams.h"

SurfaceDesc g_mapViewClip;

namespace {

// Shadows and the minimap's dots turn every covered pixel into colour 0.
const u8 kShadowTable[256] = {};

// When a fallen unit's effectId is this value, it narrows at W*t/8 instead of W*t/4 and gets
// effect frame 81 - t drawn over it.
constexpr int kFallenAnim = 73;
// An untinted unit with this skill pulses between lighter and darker light levels with g_pulse5.
constexpr int kGlowSkill = 26;

// Actions 8 to 15 are steps, and their low three bits pick one of eight directions.
bool IsStepping(int action) { return action >= 8 && action <= 15; }

// Darkness 0 or less draws unlit, with no table. Larger values are capped at the last light level.
const u8* LightTable(int darkness) {
  if (darkness <= 0) return nullptr;
  return g_lightRemap[std::min(darkness, kLightLevels - 1)];
}

// The view's own target: the screen's first 382 rows, so that scaled sprites stay inside it.
SurfaceDesc ViewTarget(const SurfaceDesc& surface) {
  // Keeps the surface's pixels and width, caps the height at kMapViewHeight, and uses colour key
  // -1.
  return SurfaceDesc{surface.bits, 0, 0, surface.width, std::min(surface.height, kMapViewHeight), -1};
}

// The step back toward the cell a stepping unit comes from, in eighths of a cell.
int StepBack(int delta, int frame) { return delta * (7 - frame) / 8; }

void DrawTreasure(const SurfaceDesc& surface, const ViewEntry& e, int sx, int sy) {
  // Both indices are taken modulo their table sizes before the floor's treasure state is read.
  const TreasureState& t = g_treasureState[g_dungeonState.dungeon % kDungeonCount][g_dungeonState.floor % kFloorRows];
  int level = e.darkness;
  // While the counter is 0 the treasure pulses: darkness 6 gives levels 4 to 9 as g_pulse5 runs 0
  // to 5, held within 2 to 16.
  if (t.counter == 0) level = std::clamp(e.darkness - 2 + g_pulse5, 2, 16);
  // The shadow (scene frame 1) is cut in first, then the treasure picture, frame treasure + 46, is
  // drawn over it.
  g_sceneImage.RemapUnder(surface, g_mapViewClip, sx, sy, 1, kShadowTable);
  g_sceneImage.DrawRemapped(surface, g_mapViewClip, sx, sy, e.treasure + 46, LightTable(level));
  DrawTreasureLabel(surface, sx, sy);
}

// A fallen unit shrinks sideways and stretches up over its down time.
void DrawFallenUnit(const SurfaceDesc& surface, const CK12& set, const UnitRecord& u, const ViewEntry& e, int x,
                    int y) {
  K12Frame first;
  // A set whose frame 0 cannot be read draws nothing. Frame 0 gives the unscaled size.
  if (!set.GetFrame(0, &first)) return;
  const int W = first.width, H = first.height;
  const int t = e.frame;
  // The width and height always add up to W + H. With W = H = 64 and t = 2, kFallenAnim gives 16
  // by 112, and otherwise 32 by 96.
  const int w = u.effectId == kFallenAnim ? W * t / 8 : W * t / 4;
  // Sets wider than 128 pixels are moved 64 up and left, as DrawUnitSprite does for wide frames.
  if (W > 128) x -= 64, y -= 64;
  set.DrawScaledCentred(w, W + H - w, ViewTarget(surface), x, y, e.action * 8);
  if (u.effectId == kFallenAnim) g_effectImage.DrawClipped(surface, g_mapViewClip, x, y, 81 - t);
}

void DrawUnitEntry(const SurfaceDesc& surface, const ViewEntry& e, int sx, int sy) {
  const UnitRecord& u = g_units[e.unit];
  // A tint other than 255 replaces the light table. With no tint, a glowing unit uses darkness -
  // g_pulse5 + 2, held within 1 to 15.
  const u8* table = e.tint != 255 ? g_tintTables[e.tint % kTintTables] : LightTable(e.darkness);
  if (e.tint == 255 && HasSkill(&u, kGlowSkill)) table = g_lightRemap[std::clamp(e.darkness - g_pulse5 + 2, 1, 15)];
  int x = sx, y = sy;
  const int d = e.action & 7;
  const int lift = e.lift;
  if (IsStepping(e.action)) {
    // The unit is drawn back along its step direction, with its lift taken off the vertical part.
    // With dx 48, frame 0 draws it 42 pixels back, frame 4 draws it 18 back, and frame 7 draws it
    // on its own cell.
    x -= StepBack(g_dirScreenDx[d], e.frame);
    y -= StepBack(g_dirScreenDy[d] - lift, e.frame);
  }
  // Hover hit-testing uses the drawn position, step offset included.
  HoverUnitOnMap(surface, e.unit, x, y);
  const CK12& set = g_spriteSets[e.spriteSet % kSpriteSetCount];
  K12Frame first;
  // Only sets whose first frame is at most 128 wide get a ground shadow.
  const bool narrow = set.GetFrame(0, &first) && first.width <= 128;
  if (narrow) {
    // Terrain 10 to 21 picks shadow frames 2 to 13 (terrain - 8). Any other terrain uses frame 1.
    const int shadow = e.terrain >= 10 && e.terrain <= 21 ? e.terrain - 8 : 1;
    g_sceneImage.RemapUnder(surface, g_mapViewClip, x, y, shadow, kShadowTable);
    // Flag bit 1 adds a second shadow one fifth of a step toward the unit's direction.
    if (e.flags & 1)
      g_sceneImage.RemapUnder(surface, g_mapViewClip, x + g_dirScreenDx[d] / 5, y + (g_dirScreenDy[d] - lift) / 5,
                              shadow, kShadowTable);
  }
  // An hp of 0 in the entry draws the fallen animation, without the sprite's overlays or HP bar.
  if (e.hp == 0)
    DrawFallenUnit(surface, set, u, e, x, y);
  else
    DrawUnitSprite(surface, x, y, e, table);
}

}  // namespace

void ClearViewArea(const SurfaceDesc& surface, u8 colour) {
  const int rows = std::min(surface.height, kMapViewHeight);
  // Fills width times rows bytes from the top of the pixels. Rows at or past kMapViewHeight are
  // left as they are.
  std::memset(surface.bits, colour, static_cast<std::size_t>(surface.width) * static_cast<std::size_t>(rows));
}

int DrawDungeonFrame(const SurfaceDesc& surface, int unitIndex) {
  const UnitRecord& centre = g_units[unitIndex];
  const int x = centre.x, y = centre.y;
  // The light is rebuilt every frame. Everything starts at darkness 12, then the centre unit
  // lights its surroundings, then each listed player-team member does.
  FillDarkness(x, y, 12);
  ApplyUnitLight(unitIndex);
  const TeamRecord& team = g_teams[g_playerTeam];
  for (int i = 0; i < kPlayerTeamMembers; ++i) {
    const u16 m = team.members[i];
    // Member 0 is an empty slot. Indices at or past kUnitCount are skipped, and so are escaped
    // members.
    if (m == 0 || m >= kUnitCount || g_units[m].state == UNIT_ESCAPED) continue;
    ApplyUnitLight(m);
  }
  // A centre outside the map is shaded as height 0.
  const int cellHeight = (x >= 0 && y >= 0 && x < kMapSize && y < kMapSize) ? g_map[y * kMapSize + x].height : 0;
  ShadeByHeight(x, y, cellHeight);
  BuildViewList(x, y);
  ClearViewArea(surface, 16);
  int ox = 0, oy = 0;
  // While the centre unit steps, the whole view is shifted by the same StepBack as a stepping
  // unit. The view is then drawn 8 pixels lower.
  if (IsStepping(centre.action)) {
    const int d = centre.action & 7;
    ox = StepBack(g_dirScreenDx[d], centre.frame);
    oy = StepBack(g_dirScreenDy[d], centre.frame);
  }
  DrawDungeonView(surface, ox, oy + 8, g_viewList);
  // The minimap is hidden while the hero is blind. Mode 1 draws the small map, mode 2 the large
  // one, and any other mode draws none.
  if (g_units[kHeroUnit].state != UNIT_BLIND) {
    if (g_dungeonState.minimapMode == 1) DrawMiniMapSmall(surface);
    if (g_dungeonState.minimapMode == 2) DrawMiniMapLarge(surface);
  }
  DrawHud(surface);
  return 0;
}

void DrawDungeonView(const SurfaceDesc& surface, int ox, int oy, const ViewEntry* list) {
  // Hover and HP-bar state are refreshed before the passes that read them.
  UpdateShowAllBars();
  UpdateHoveredUnit();
  const UnitRecord& hero = g_units[kHeroUnit];
  // A blind hero sees only its own unit. The time left shows as statusTimer / 16 + 1, so a timer
  // of 40 shows 3.
  if (hero.state == UNIT_BLIND) {
    DrawBlindView(surface, list, kHeroUnit);
    const i32 after = DrawAsciiText(surface, 264, 220, "Black fog : ", 0);
    DrawNumber(surface, after, 220, hero.statusTimer / 16 + 1, 0, 0, 0);
    return;
  }
  int rowX[kViewRows];
  // Rows are staggered, alternating between x ox - 128 and ox - 152. Cells in a row are 48 pixels
  // apart, and rows are 12 pixels apart starting at y oy - 113.
  rowX[0] = ox - 128;
  for (int r = 0; r + 1 < kViewRows; ++r) rowX[r + 1] = rowX[r] + (r % 2 == 0 ? -24 : 24);
  auto rowY = [oy](int r) { return oy - 113 + 12 * r; };

  for (int r = 0; r < kViewRows; ++r) {
    for (int i = 0; i < kViewColumns; ++i) {
      const ViewEntry& e = list[r * kViewColumns + i];
      // Each cell is raised 8 pixels per unit of its height.
      const int sx = rowX[r] + 48 * i, sy = rowY(r) - 8 * e.height;
      const u8* light = LightTable(e.darkness);
      if (e.terrain != 0) g_tileSheet.DrawRemapped(surface, g_mapViewClip, sx, sy, e.terrain, light);
      // Objects numbered below 71 are drawn in this first pass, under everything else. Objects 71
      // and up are drawn in the second pass, and only on cells with no unit.
      if (e.object < 71) g_tileSheet.DrawRemapped(surface, g_mapViewClip, sx, sy, e.object, light);
    }
  }
  // The second pass goes in row order, so later rows are drawn over earlier ones.
  for (int r = 0; r < kViewRows; ++r) {
    for (int i = 0; i < kViewColumns; ++i) {
      const ViewEntry& e = list[r * kViewColumns + i];
      const int sx = rowX[r] + 48 * i, sy = rowY(r) - 8 * e.height;
      if (e.treasure != 0) DrawTreasure(surface, e, sx, sy);
      if (e.unit == 0) {
        if (e.object >= 71) g_tileSheet.DrawRemapped(surface, g_mapViewClip, sx, sy, e.object, LightTable(e.darkness));
      } else {
        DrawUnitEntry(surface, e, sx, sy);
      }
    }
  }
  // The third pass runs after every unit and places overlays by screenLevel instead of cell
  // height.
  for (int r = 0; r < kViewRows; ++r) {
    for (int i = 0; i < kViewColumns; ++i) {
      const ViewEntry& e = list[r * kViewColumns + i];
      if (e.overlay == 0) continue;
      g_effectImage.DrawRemapped(surface, g_mapViewClip, rowX[r] + 48 * i, rowY(r) - 8 * e.screenLevel, e.overlay,
                                 LightTable(e.darkness));
    }
  }
  DrawHoveredName(surface);
}

void DrawUnitSprite(const SurfaceDesc& surface, int x, int y, const ViewEntry& e, const u8* table) {
  const UnitRecord& u = g_units[e.unit];
  // Units in the force-up states get a flash drawn under them first, effect frame 57 plus the
  // entry's frame.
  if (u.state >= UNIT_FORCEUP_OPENING && u.state <= UNIT_FORCEUP_REVENGE)
    g_effectImage.RemapUnder(surface, g_mapViewClip, x, y, e.frame + 57, g_flashTables[2]);
  const CK12& set = g_spriteSets[e.spriteSet % kSpriteSetCount];
  const int frame = e.action * 8 + e.frame;
  K12Frame body;
  if (set.GetFrame(frame, &body)) {
    const int shift = body.width > 128 ? 64 : 0;
    set.DrawRemapped(surface, g_mapViewClip, x - shift, y - shift, frame, table);
  }
  // k rises as the stun runs out. A stun of 4 or more gives frames 13 and 9, and a stun of 1 gives
  // 16 and 12.
  const int k = std::max(0, 4 - u.stunTimer);
  if (u.effectId == kAddDamageAnim || u.stunTimer > 0) {
    const int flash = u.effectId == kAddDamageAnim ? 0 : 1;
    g_effectImage.RemapUnder(surface, g_mapViewClip, x, y, k + 13, g_flashTables[flash]);
    g_effectImage.RemapUnder(surface, g_mapViewClip, x, y, k + 9, g_flashTables[2]);
  }
  // Effect ids 14 and up draw their own frame. Below that, a blind unit gets a four-frame loop
  // starting at 68.
  if (u.effectId >= 14)
    g_effectImage.DrawClipped(surface, g_mapViewClip, x, y, u.effectId + u.effectFrame);
  else if (u.state == UNIT_BLIND)
    g_effectImage.DrawClipped(surface, g_mapViewClip, x, y, 68 + e.frame % 4);
  if (u.trapLabel == 1) DrawAsciiText(ViewTarget(surface), x + 12, y + 44, "   TRAP!", 0);
  if (u.trapLabel == 2) DrawAsciiText(ViewTarget(surface), x + 12, y + 44, " TRAP Guard", 0);
  DrawUnitHpBar(surface, x, y, u);
}

void DrawUnitHpBar(const SurfaceDesc& surface, int x, int y, const UnitRecord& u) {
  if (u.hpBarTimer == 0) {
    // While hpBarTimer runs, the bar always shows. Otherwise it shows only for the hero's side,
    // and then only when the unit is hovered, when all bars are shown, or when hp is under 50.
    // Unit 0 never counts as hovered.
    const bool hovered = &u == &g_units[g_hoveredUnit] && g_hoveredUnit != 0;
    if (!IsSameSide(&u, &g_units[kHeroUnit])) return;
    if (!hovered && g_showAllHpBars == 0 && u.hp >= 50) return;
  }
  // A 30 by 2 gauge sits below the sprite, measured against kMaxHp, with its fill colour pulsing
  // from 81 to 91.
  DrawGauge(ViewTarget(surface), Rect{x + 49, y + 74, 30, 2}, u.hp, kMaxHp, 39, static_cast<u8>(81 + g_pulse10), 104);
}

void DrawBlindView(const SurfaceDesc& surface, const ViewEntry* list, int unitIndex) {
  // Only the entry of unitIndex is drawn, at the fixed point (256, 135), lit at level 4 unless
  // tinted. If no entry matches, nothing is drawn.
  for (int i = 0; i < kViewEntries; ++i) {
    const ViewEntry& e = list[i];
    if (e.unit != unitIndex) continue;
    const u8* table = e.tint != 255 ? g_tintTables[e.tint % kTintTables] : g_lightRemap[4];
    DrawUnitSprite(surface, 256, 135, e, table);
    return;
  }
}
