/*
 * Sets the global map's darkness bytes and copies the visible part of the map into the view list.
 * FillDarkness sets one level over a rectangle; the light masks only lower darkness and
 * ShadeByHeight adjusts it by height, so both work on whatever is already there. BuildViewList
 * copies darkness as it stands, so lighting has to be finished before it, and BuildLightMasks has
 * to run before any light is applied.
 */
#include "game/dungeon/lighting.h"

#include <algorithm>
#include <cstring>

#include "engine/surface.h"
#include "game/state/dungeon_records.h"
#include "game/dungeon/map_probes.h"

LightMaskSet g_lightMasks[2];

namespace {

// Null off the map, so masks near an edge skip those cells.
MapCell* CellAt(int x, int y) { return IsInMap(x, y) ? &g_map[y * kMapSize + x] : nullptr; }

// Calls apply(cell, row, column) for every cell of the mask square around (x, y) that lies on the map.
template <typename Apply>
void ForMaskSquare(int x, int y, Apply apply) {
  for (int r = 0; r < kLightMaskSize; ++r) {
    for (int c = 0; c < kLightMaskSize; ++c) {
      MapCell* cell = CellAt(x - kLightMaskCentre + c, y - kLightMaskCentre + r);
      if (cell != nullptr) apply(*cell, r, c);
    }
  }
}

SurfaceDesc MaskDesc(LightMask& mask) { return SurfaceDesc{&mask[0][0], 0, 0, kLightMaskSize, kLightMaskSize, 0}; }

}  // namespace

void FillDarkness(int x, int y, int level) {
  // 35 columns and 33 rows cut to the map: x 5 gives columns 0 to 22.
  const int left = std::max(x - 17, 0);
  const int right = std::min(x - 17 + 34, kMapSize - 1);
  const int top = std::max(y - 16, 0);
  const int bottom = std::min(y - 16 + 32, kMapSize - 1);
  for (int cy = top; cy <= bottom; ++cy)
    for (int cx = left; cx <= right; ++cx) g_map[cy * kMapSize + cx].darkness = static_cast<u8>(level);
}

void ApplyLightMask(int x, int y, const LightMask& mask) {
  ForMaskSquare(x, y, [&mask](MapCell& cell, int r, int c) { cell.darkness = std::min(cell.darkness, mask[r][c]); });
}

void ShadeByHeight(int x, int y, int height) {
  ForMaskSquare(x, y, [height](MapCell& cell, int, int) {
    const int h = cell.height;
    int d = cell.darkness;
    // Heights height - 1 and height stay as they are. With height 6, a cell at 2 with darkness 10
    // goes to 8, and a cell at 8 gets 2 darker.
    if (h < height - 1)
      d = std::max(2, d - (height - h) / 2);
    else if (h > height)
      d = std::min(16, d + (h - height));
    cell.darkness = static_cast<u8>(d);
  });
}

void BuildLightMaskSet(LightMask& round, LightMask (&directional)[8]) {
  // Mirrors columns 13..24 onto 11..0 around the centre column.
  for (auto& row : round)
    for (int k = 1; k <= kLightMaskCentre; ++k) row[kLightMaskCentre - k] = row[kLightMaskCentre + k];
  // Each mask is built from one already present: 2 and 6 from 0, 4 from 2, 5 and 3 from 1, 7 from
  // 3, so 4 and 7 must follow their sources.
  BlitMirroredX(0, 0, MaskDesc(directional[2]), MaskDesc(directional[0]));
  BlitMirroredY(0, 0, MaskDesc(directional[6]), MaskDesc(directional[0]));
  BlitMirroredY(0, 0, MaskDesc(directional[4]), MaskDesc(directional[2]));
  BlitMirroredY(0, 0, MaskDesc(directional[5]), MaskDesc(directional[1]));
  BlitRotated(0, 0, MaskDesc(directional[3]), MaskDesc(directional[1]));
  BlitMirroredX(0, 0, MaskDesc(directional[7]), MaskDesc(directional[3]));
}

void BuildLightMasks() {
  for (int set = 0; set < 2; ++set) {
    const LightMaskData& data = g_lightMaskData[set];
    LightMaskSet& masks = g_lightMasks[set];
    for (int r = 0; r < kLightMaskSize; ++r)
      std::memcpy(&masks.round[r][kLightMaskCentre], data.roundRight[r], kLightMaskCentre + 1);
    std::memcpy(masks.directional[0], data.directional[0], sizeof(LightMask));
    std::memcpy(masks.directional[1], data.directional[1], sizeof(LightMask));
    BuildLightMaskSet(masks.round, masks.directional);
  }
}

void ApplyLightAt(int x, int y, int action, int frame, int notHero) {
  const LightMaskSet& set = g_lightMasks[notHero != 0 ? 1 : 0];
  // Only stepping frames 0..3 use a directional mask, chosen by the low three bits of the action.
  const bool leaning = action >= ACTION_STEP && action < ACTION_ATTACK && frame <= 3;
  ApplyLightMask(x, y, leaning ? set.directional[action & 7] : set.round);
}

void ApplyUnitLight(int unitIndex) {
  const UnitRecord& u = g_units[unitIndex];
  ApplyLightAt(u.x, u.y, u.action, u.frame, unitIndex != kHeroUnit);
}

ViewEntry g_viewList[kViewEntries];
u8 g_viewParity;

void FillViewEntry(ViewEntry* entry, int cellIndex) {
  const MapCell& cell = g_map[cellIndex];
  entry->height = cell.height;
  entry->terrain = cell.terrain;
  entry->object = cell.object;
  entry->darkness = cell.darkness;
  entry->overlay = cell.overlay;
  entry->screenLevel = static_cast<u8>((cell.height + 1) / 2 + 2);
  if (cell.treasure != 0) {
    const DungeonState& s = g_dungeonState;
    // The taken counter is 0 when the dungeon or floor index is at or beyond the treasure table's
    // bounds.
    const u8 taken = s.dungeon < kDungeonCount && s.floor < kFloorRows ? g_treasureState[s.dungeon][s.floor].counter : 0;
    entry->treasure = static_cast<u8>(cell.treasure + taken);
  }
  if (cell.occupant == 0) return;
  const UnitRecord& u = g_units[cell.occupant];
  entry->spriteSet = u.spriteSet;
  entry->unit = cell.occupant;
  entry->hp = u.hp;
  entry->action = u.action;
  entry->lift = static_cast<i8>(u.lift);
  // A down unit shows its remaining down time as the frame. Stun outranks poison, poison outranks
  // freeze, and only freeze resets the frame.
  entry->frame = u.state == UNIT_DOWN ? u.statusTimer : u.frame;
  if (u.stunTimer != 0) {
    entry->tint = 4;
  } else if (u.state == UNIT_POISON) {
    entry->tint = 8;
  } else if (u.state == UNIT_FREEZE) {
    entry->tint = 1;
    entry->frame = 0;
  } else {
    entry->tint = 255;
  }
  const bool striking = u.action >= ACTION_ATTACK && (u.frame == 4 || u.frame == 5);
  if (striking && u.unitClass != CLASS_SHOOTER) entry->flags |= 1;
}

void BuildViewList(int x, int y) {
  // Cleared first because off-map entries, and the occupant and treasure fields of other entries,
  // are never written.
  ClearViewList();
  for (int r = 0; r < kViewRows; ++r) {
    // Each row starts half a cell further along and each column steps one right and one up: row 0
    // starts at (x - 18, y - 2), row 1 at (x - 18, y - 1), row 2 at (x - 17, y - 1).
    const int startX = x - 18 + r / 2;
    const int startY = y - 2 + (r + 1) / 2;
    for (int c = 0; c < kViewColumns; ++c) {
      const int cx = startX + c;
      const int cy = startY - c;
      if (IsInMap(cx, cy)) FillViewEntry(&g_viewList[r * kViewColumns + c], cy * kMapSize + cx);
    }
  }
}

void ClearViewList() {
  std::memset(g_viewList, 0, sizeof g_viewList);
  g_viewParity = 0;
}
