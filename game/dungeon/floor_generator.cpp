#include "game/dungeon/floor_generator.h"

#include <algorithm>

#include "engine/byte_buffer.h"
#include "engine/random.h"
#include "game/state/dungeon_records.h"
#include "game/dungeon/floor_tables.h"
#include "game/dungeon/layout_grid.h"
#include "game/dungeon/layout_shapes.h"
#include "game/dungeon/layout_smoothing.h"
#include "game/dungeon/map_tiling.h"

namespace {

constexpr int kArenaKeyFloor = 20;  // key points of an arena are placed as on a deep floor: no margins

i16* KeyX() { return g_dungeonState.keyX; }
i16* KeyY() { return g_dungeonState.keyY; }

void Reseed(u32 seed) {
  if (seed == 0) seed = static_cast<u32>(g_random.Next());
  g_random.Reseed(seed, 0);
}

// The three room pairs every layout starts with (grid coordinates are key - 1).
void CarveRoomPairs() {
  {
    const i32 brushH = g_random.Range(5, 6);
    const i32 brushW = g_random.Range(5, 6);
    const i32 roomH = g_random.Range(8, 9);
    const i32 roomW = g_random.Range(8, 9);
    CarveRoomPair(KeyX()[0] - 1, KeyY()[0] - 1, KeyX()[2] - 1, KeyY()[2] - 1, roomW, roomH, brushW, brushH);
  }
  {
    const i32 brushH = g_random.Range(5, 6);
    const i32 brushW = g_random.Range(5, 6);
    const i32 roomH = g_random.Range(8, 9);
    const i32 roomW = g_random.Range(8, 9);
    CarveRoomPair(KeyX()[2] - 1, KeyY()[2] - 1, KeyX()[1] - 1, KeyY()[1] - 1, roomW, roomH, brushW, brushH);
  }
  const int from = g_random.Mod(100) < 20 ? 1 : 2;
  const i32 brushH = g_random.Range(5, 5);
  const i32 brushW = g_random.Range(5, 5);
  const i32 roomH = g_random.Range(6, 7);
  const i32 roomW = g_random.Range(6, 7);
  CarveRoomPair(KeyX()[from] - 1, KeyY()[from] - 1, KeyX()[3] - 1, KeyY()[3] - 1, roomW, roomH, brushW, brushH);
}

// One walk of big rooms from a random key point (the walk starts at the key's own coordinates).
void CarveOneWalk(i32 width) {
  const int i = g_random.Range(0, 3);
  const i32 steps = g_random.Range(3, 5);
  i32 endX = 0;
  i32 endY = 0;
  CarveRoomWalk(KeyX()[i], KeyY()[i], 10, 10, 5, 5, steps, width / 3, &endX, &endY);
}

// Short walks from key points 0..2, then one from key point 3 whose end becomes key point 3 unless
// it falls on another key point.
void CarveFourWalks(i32 width) {
  i32 endX = 0;
  i32 endY = 0;
  for (int i = 0; i < 3; ++i) {
    const i32 steps = g_random.Range(1, 2);
    CarveRoomWalk(KeyX()[i], KeyY()[i], 5, 5, 4, 4, steps, width / 2, &endX, &endY);
  }
  const i32 steps = g_random.Range(1, 3);
  CarveRoomWalk(KeyX()[3], KeyY()[3], 6, 6, 4, 4, steps, width / 2, &endX, &endY);
  for (int k = 0; k < 3; ++k)
    if (KeyX()[k] == endX && KeyY()[k] == endY) return;
  KeyX()[3] = static_cast<i16>(endX);
  KeyY()[3] = static_cast<i16>(endY);
}

bool IsWalkableFloor(i32 x, i32 y) {
  const MapCell& c = g_map[y * kMapSize + x];
  return c.terrain != 0 && (c.flags & CELL_BLOCKED) == 0;
}

// A walk can end on the map's empty border, where the treasure could never be reached: key point 3
// then moves to the nearest floor cell that is no other key point (squares of growing size around
// it, each searched row by row).
void KeepTreasurePointOnFloor() {
  const i32 x = std::clamp<i32>(KeyX()[3], 0, kMapSize - 1);
  const i32 y = std::clamp<i32>(KeyY()[3], 0, kMapSize - 1);
  if (x == KeyX()[3] && y == KeyY()[3] && IsWalkableFloor(x, y)) return;
  for (i32 r = 0; r < kMapSize; ++r) {
    for (i32 cy = std::max(y - r, 0); cy <= std::min(y + r, kMapSize - 1); ++cy) {
      for (i32 cx = std::max(x - r, 0); cx <= std::min(x + r, kMapSize - 1); ++cx) {
        if (!IsWalkableFloor(cx, cy)) continue;
        bool taken = false;
        for (int k = 0; k < 3; ++k) taken = taken || (KeyX()[k] == cx && KeyY()[k] == cy);
        if (taken) continue;
        KeyX()[3] = static_cast<i16>(cx);
        KeyY()[3] = static_cast<i16>(cy);
        return;
      }
    }
  }
}

// The zeroed layout grid as the canvas, and the key points; -1 when the grid cannot be allocated or
// the floor holds no four key points (nothing written to the map then).
int StartLayout(ByteBuffer* grid, i32 w, i32 h, int keyFloor) {
  if (grid->Alloc(static_cast<u32>(w * h)) != 0) return -1;
  grid->Fill(0);
  SetGridCanvas(grid->data(), w, h);
  if (PlaceKeyPoints(keyFloor, w, h) != 0) {
    SetGridCanvas(nullptr, 0, 0);
    return -1;
  }
  return 0;
}

// The passes from the smoothed grid to the finished map that every floor and arena share.
void SmoothAndStamp(u8* grid, i32 w, i32 h, i32 levelLimit) {
  SmoothMap(grid, w, h);
  StampHeightPattern(g_map, grid, w, h, 1, 1, 1, levelLimit, kTilePlainFloor);
}

void FinishTiles(i32 w, i32 h) {
  AutoTileWalls(g_map);
  AutoTileEdges(g_map);
  ScatterPillars(g_map, w, h, w);
  PatternFloorTiles(g_map);
}

}  // namespace

int PlaceKeyPoints(int floor, i32 width, i32 height) {
  const i32 bw = width / 8;
  const i32 bh = height / 8;
  i32 minBlock = 0;
  i32 maxX = bw - 1;
  i32 maxY = bh - 1;
  if (floor < 12) {
    minBlock = 1;
    --maxX;
    --maxY;
  }
  if (floor < 5) {
    minBlock = 2;
    --maxX;
    --maxY;
  }
  // Four distinct positions must exist, or the draws below would repeat for ever.
  if (maxX < minBlock || maxY < minBlock || (maxX - minBlock + 1) * (maxY - minBlock + 1) < kKeyPointCount) return -1;

  i32 bx[kKeyPointCount];
  i32 by[kKeyPointCount];
  bool distinct = false;
  while (!distinct) {
    for (int p = 0; p < kKeyPointCount; ++p) {
      bx[p] = g_random.Range(minBlock, maxX);
      by[p] = g_random.Range(minBlock, maxY);
    }
    distinct = true;
    for (int a = 0; a < kKeyPointCount; ++a)
      for (int b = a + 1; b < kKeyPointCount; ++b)
        if (bx[a] == bx[b] && by[a] == by[b]) distinct = false;
  }
  for (int p = 0; p < kKeyPointCount; ++p) {
    KeyX()[p] = static_cast<i16>(bx[p] * 8 + 4);
    KeyY()[p] = static_cast<i16>(by[p] * 8 + 4);
  }
  return 0;
}

int GenerateFloor(u32 seed, int dungeon, int floor, int layoutType) {
  Reseed(seed);
  const FloorInfo& info = g_floorInfo[dungeon][floor];
  const i32 w = std::min<i32>(info.width, kMaxCarvedSize);
  const i32 h = std::min<i32>(info.height, kMaxCarvedSize);
  const i32 levelLimit = info.levelLimit;

  ByteBuffer grid;
  if (StartLayout(&grid, w, h, floor) != 0) return -1;

  CarveRoomPairs();
  if (layoutType == LAYOUT_ONE_WALK)
    CarveOneWalk(w);
  else if (layoutType == LAYOUT_FOUR_WALKS)
    CarveFourWalks(w);

  ScatterMounds(15, 1, levelLimit - 5, 5, 5);
  ScatterPits(30, 1, 2, 5, 5);
  ScatterMounds(10, 1, 2, 2, 2);
  if (dungeon == kCaveDungeon || layoutType == LAYOUT_BOSS)
    PlaceMoundAndPit(KeyX()[0] - 1, KeyY()[0] - 1, 5, 5, levelLimit - 5);
  PlaceMoundAndPit(KeyX()[1] - 1, KeyY()[1] - 1, 5, 5, levelLimit - 5);

  SmoothAndStamp(grid.data(), w, h, levelLimit);
#if KESTREL_GAME == 1
  // Game I's unfought boss floor is shut at both ends until its gate starts the fight.
  const bool twoBlocks = dungeon == kCaveDungeon || layoutType == LAYOUT_BOSS;
#else
  const bool twoBlocks = dungeon == kCaveDungeon && layoutType != LAYOUT_LAST_CAVE;
#endif
  if (twoBlocks) {
    PlaceGateBlock(g_map, KeyX()[0], KeyY()[0], kTileGateBlock);
    PlaceGateBlock(g_map, KeyX()[1], KeyY()[1], kTileSecondGateBlock);
  } else {
    PlaceGateBlock(g_map, KeyX()[1], KeyY()[1], kTileGateBlock);
  }
  FinishTiles(w, h);
  KeepTreasurePointOnFloor();
  SetGridCanvas(nullptr, 0, 0);
  return 0;
}

int GenerateRankingBattleFloor(u32 seed, const RivalMapRecord& record) {
  Reseed(seed);
  const i32 w = std::min<i32>(record.width, kMaxCarvedSize);
  const i32 h = std::min<i32>(record.height, kMaxCarvedSize);

  ByteBuffer grid;
  if (StartLayout(&grid, w, h, kArenaKeyFloor) != 0) return -1;

  CarveRoomPairs();
  if (record.style == 1) CarveOneWalk(w);

  SmoothAndStamp(grid.data(), w, h, record.levelLimit);
  FinishTiles(w, h);
  SetGridCanvas(nullptr, 0, 0);
  return 0;
}
