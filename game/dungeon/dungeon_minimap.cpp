// The two minimaps at the upper right of the view: the seen cells, the units, and the markers of the
// gate, the treasure and the hero's view. They write the surface's pixels directly; a pixel outside
// the surface is left out.
#include "engine/display.h"
#include "engine/frame_step.h"
#include "engine/text_draw.h"
#include "game/state/dungeon_records.h"
#include "game/dungeon/dungeon_screen.h"
#include "game/dungeon/floor_tables.h"
#include "game/dungeon/floor_treasure.h"
#include "game/dungeon/rival_maps.h"

namespace {

void Put(const SurfaceDesc& s, int x, int y, u8 colour) {
  if (x < 0 || y < 0 || x >= s.width || y >= s.height) return;
  s.bits[static_cast<std::size_t>(y) * static_cast<std::size_t>(s.width) + static_cast<std::size_t>(x)] = colour;
}

// The occupant's colour, or -1 when it is not marked this frame.
int OccupantColour(int occupant) {
  if (occupant == kHeroUnit) return (g_frameTicks & 0x0C) != 0 ? 31 : -1;
  const UnitRecord& u = g_units[occupant];
  if (u.team >= 0 && u.team < kTeamCount && g_teams[u.team].side == g_teams[g_playerTeam].side) return 45;
  return (g_dungeonState.viewFlags & VIEW_ENEMIES) != 0 ? 90 : -1;
}

// Every cell through the placement: cell(x, y, px, py) answers where it goes; scale 1 or 2.
template <class Place>
void DrawCells(const SurfaceDesc& s, int scale, int markRow, Place place) {
  for (int y = 0; y < kMapSize; ++y) {
    for (int x = 0; x < kMapSize; ++x) {
      const MapCell& c = g_map[y * kMapSize + x];
      int px, py;
      place(x, y, &px, &py);
      if (c.terrain != 0 && (c.flags & CELL_UNSEEN) == 0) {
        if (c.flags & (CELL_GATE_AREA | CELL_GATE)) {
          for (int k = 0; k < scale * scale; ++k) Put(s, px + k % scale, py + k / scale, 157);
        } else if (c.flags & CELL_EDGE) {
          Put(s, px, py, 124);
          Put(s, px + 1, py, 124);
          Put(s, px, py + 1, 118);
          Put(s, px + 1, py + 1, 117);
        } else {
          for (int k = 0; k < scale * scale; ++k) Put(s, px + k % scale, py + k / scale, 0);
        }
      }
      if (c.occupant == 0) continue;
      const int colour = OccupantColour(c.occupant);
      if (colour < 0) continue;
      for (int k = 0; k < 4; ++k) Put(s, px + k % 2, py + (k / 2) * markRow, static_cast<u8>(colour));
    }
  }
}

bool ShowTreasureMarker() {
  return (g_dungeonState.viewFlags & VIEW_TREASURE) != 0 &&
         !IsFloorTreasureGone(g_dungeonState.dungeon % kDungeonCount, g_dungeonState.floor % kFloorRows);
}

// The large map's left origin: the floor's carved width puts its right corner near x 630. A ranking
// battle uses its arena's own width, so the arena sits in the same place as a floor.
int LargeMapOrigin() {
  int width = g_floorInfo[g_dungeonState.dungeon % kDungeonCount][g_dungeonState.floor % kFloorRows].width;
  if (g_progress.rankingBattle != 0) width = g_rivalMaps[g_dungeonState.floor % kRivalCount].width;
  return 2 * (315 - width);
}

}  // namespace

void DrawMiniMapSmall(const SurfaceDesc& s) {
  DrawCells(s, 1, -1, [](int x, int y, int* px, int* py) {
    *px = 502 + x - y;
    *py = 12 + (x + y) / 2;
  });
  const int c = 26 + g_pulse5;
  const DungeonState& d = g_dungeonState;
  auto base = [](int mx, int my, int* bx, int* by) {
    *bx = mx - my;
    *by = my / 2 + 12 + mx / 2;
  };
  int bx, by;
  if (d.viewFlags & VIEW_MCIRCLE) {
    base(d.keyX[1], d.keyY[1], &bx, &by);
    FrameRect(s, bx + 499, by - 3, 7, 6, static_cast<u8>(c));
    FrameRect(s, bx + 498, by - 4, 9, 8, static_cast<u8>(81 + 2 * g_pulse5));
  }
  if (ShowTreasureMarker()) {
    base(d.keyX[3], d.keyY[3], &bx, &by);
    FrameRect(s, bx + 501, by - 2, 4, 4, static_cast<u8>(c));
    FrameRect(s, bx + 500, by - 3, 6, 6, static_cast<u8>(49 + 2 * g_pulse5));
    FillRect(s, bx + 502, by - 1, 2, 2, 62);
  }
  const UnitRecord& hero = g_units[kHeroUnit];
  base(hero.x, hero.y, &bx, &by);
  FrameRectClipped(s, bx + 493, by - 7, 19, 15, static_cast<u8>(c));
  FrameRectClipped(s, bx + 492, by - 8, 21, 17, static_cast<u8>(c - 7));
  FrameRectClipped(s, bx + 501, by - 1, 3, 3, static_cast<u8>(53 + g_pulse5));
}

void DrawMiniMapLarge(const SurfaceDesc& s) {
  const int x0 = LargeMapOrigin();
  DrawCells(s, 2, 1, [x0](int x, int y, int* px, int* py) {
    *px = x0 + 2 * x - 2 * y;
    *py = 10 + x + y;
  });
  const int c = 26 + g_pulse5;
  const DungeonState& d = g_dungeonState;
  int bx, by;
  if (ShowTreasureMarker()) {
    bx = x0 + 1 + 2 * (d.keyX[3] - d.keyY[3]);
    by = d.keyX[3] + d.keyY[3];
    FrameRect(s, bx - 2, by + 9, 4, 4, static_cast<u8>(c));
    FrameRect(s, bx - 3, by + 8, 6, 6, static_cast<u8>(49 + 2 * g_pulse5));
    FillRect(s, bx - 1, by + 10, 2, 2, 62);
  }
  if (d.viewFlags & VIEW_MCIRCLE) {
    bx = x0 + 1 + 2 * (d.keyX[1] - d.keyY[1]);
    by = d.keyX[1] + d.keyY[1];
    FrameRect(s, bx - 6, by + 7, 12, 8, static_cast<u8>(c));
    FrameRect(s, bx - 7, by + 6, 14, 10, static_cast<u8>(81 + 2 * g_pulse5));
    if ((g_frameTicks & 0x18) != 0) DrawAsciiText(s, bx - 20, by + 11, "Gate", 0);
  }
  const UnitRecord& hero = g_units[kHeroUnit];
  bx = x0 + 2 * (hero.x - hero.y);
  by = hero.x + hero.y;
  FrameRectClipped(s, bx - 19, by - 3, 38, 26, static_cast<u8>(c));
  FrameRectClipped(s, bx - 20, by - 4, 40, 28, static_cast<u8>(c - 7));
  FrameRectClipped(s, bx - 1, by + 9, 4, 4, static_cast<u8>(53 + g_pulse5));
}
