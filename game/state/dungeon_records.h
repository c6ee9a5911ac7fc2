// The dungeon block: the cave's and the areas' progress, the floor treasures' states, the map of the
// current floor, the explored-cell maps and the floor state. It is one contiguous, little-endian
// block that the save file stores whole.
#pragma once

#include <cstddef>

#include "engine/types.h"

constexpr int kMapSize = 128;
constexpr int kMapCells = kMapSize * kMapSize;
constexpr int kDungeonCount = 4;   // 0..2 the three dungeons, 3 the cave
constexpr int kFloorRows = 24;
constexpr int kExploredDungeons = 3;
constexpr int kAreaCount = 3;
constexpr int kKeyPointCount = 4;  // 0 start, 1 gate, 2 hub, 3 treasure

struct MapCell {
  i8 height;
  u8 terrain;
  u8 object;
  u8 occupant;  // unit index 1..255, 0 = empty
  u8 darkness;  // 0 lit .. 16 dark
  u8 flags;     // MapCellFlag bits, trap type in bits 5..7
  u8 treasure;  // 1 chest, 9 orb, 0 none
  u8 overlay;   // picture of a shot passing over the cell
};

enum MapCellFlag : u8 {
  CELL_UNSEEN = 0x01,
  CELL_BLOCKED = 0x02,
  CELL_GATE_AREA = 0x04,
  CELL_GATE = 0x08,
  CELL_EDGE = 0x10,
  CELL_TRAP_MASK = 0xE0,
};

enum ViewFlag : u8 {
  VIEW_MCIRCLE = 0x01,
  VIEW_ENEMIES = 0x02,
  VIEW_TREASURE = 0x04,
  VIEW_ENEMY_FORCE = 0x08,
  VIEW_STAGE_CLEARING = 0x10,
  VIEW_STAGE_CLEARED = 0x20,
};

struct DungeonState {
  u8 dungeon;          // +0  0..3 (0 in a ranking battle)
  u8 reserved1;        // +1
  u16 floor;           // +2  0..23 (the rival in a ranking battle)
  i16 keyX[kKeyPointCount];  // +4
  i16 keyY[kKeyPointCount];  // +12
  u8 minimapMode;      // +20 0 none, 1 small, 2 large
  u8 viewFlags;        // +21 ViewFlag
  u16 enemiesLeft;     // +22
  u32 floorTicks;      // +24
  u8 noticeTimer;      // +28
  u8 noticeKind;       // +29 0 dropped, 1 chest, 2 orb
  u8 noticeWeapon;     // +30 loot-bag index
  u8 noticeUnit;       // +31
  u8 reserved32[12];   // +32
};

struct CaveProgress {
  u8 deepestFloor;     // +0
  u8 reserved1;        // +1
  u16 expeditions;     // +2 entries of the first floor
  u16 leftStanding;    // +4 cave scenes left with the hero standing: the cave row's rate
  u8 reserved6[2];     // +6
  u32 returns;         // +8 results taken with the hero standing: the records page's rate
  u8 reserved12[24];   // +12
};

struct AreaProgressRecord {
  u8 deepestOpened;    // +0
  u8 reserved1;        // +1
  u16 visits[24];      // +2
  u16 clears[24];      // +50
  u8 reserved98[2];    // +98
  u32 returns;         // +100
  u8 reserved104[16];  // +104
};

struct TreasureState {
  u8 kind;     // 0 none, 1 chest, 9 orb
  u8 counter;  // 0 untaken
};

struct DungeonBlock {
  CaveProgress caveProgress;                           // +0
  AreaProgressRecord areaProgress[kAreaCount];         // +36
  TreasureState treasureState[kDungeonCount][kFloorRows];  // +396
  MapCell map[kMapCells];                              // +588
  u8 exploredMaps[kExploredDungeons][kMapCells];       // +131660
  DungeonState dungeonState;                           // +180812
};

static_assert(sizeof(MapCell) == 8);
static_assert(offsetof(MapCell, height) == 0);
static_assert(offsetof(MapCell, terrain) == 1);
static_assert(offsetof(MapCell, object) == 2);
static_assert(offsetof(MapCell, occupant) == 3);
static_assert(offsetof(MapCell, darkness) == 4);
static_assert(offsetof(MapCell, flags) == 5);
static_assert(offsetof(MapCell, treasure) == 6);
static_assert(offsetof(MapCell, overlay) == 7);

static_assert(sizeof(DungeonState) == 44);
static_assert(offsetof(DungeonState, dungeon) == 0);
static_assert(offsetof(DungeonState, reserved1) == 1);
static_assert(offsetof(DungeonState, floor) == 2);
static_assert(offsetof(DungeonState, keyX) == 4);
static_assert(offsetof(DungeonState, keyY) == 12);
static_assert(offsetof(DungeonState, minimapMode) == 20);
static_assert(offsetof(DungeonState, viewFlags) == 21);
static_assert(offsetof(DungeonState, enemiesLeft) == 22);
static_assert(offsetof(DungeonState, floorTicks) == 24);
static_assert(offsetof(DungeonState, noticeTimer) == 28);
static_assert(offsetof(DungeonState, noticeKind) == 29);
static_assert(offsetof(DungeonState, noticeWeapon) == 30);
static_assert(offsetof(DungeonState, noticeUnit) == 31);
static_assert(offsetof(DungeonState, reserved32) == 32);

static_assert(sizeof(CaveProgress) == 36);
static_assert(offsetof(CaveProgress, deepestFloor) == 0);
static_assert(offsetof(CaveProgress, expeditions) == 2);
static_assert(offsetof(CaveProgress, leftStanding) == 4);
static_assert(offsetof(CaveProgress, reserved6) == 6);
static_assert(offsetof(CaveProgress, returns) == 8);
static_assert(offsetof(CaveProgress, reserved12) == 12);

static_assert(sizeof(AreaProgressRecord) == 120);
static_assert(offsetof(AreaProgressRecord, deepestOpened) == 0);
static_assert(offsetof(AreaProgressRecord, visits) == 2);
static_assert(offsetof(AreaProgressRecord, clears) == 50);
static_assert(offsetof(AreaProgressRecord, reserved98) == 98);
static_assert(offsetof(AreaProgressRecord, returns) == 100);
static_assert(offsetof(AreaProgressRecord, reserved104) == 104);

static_assert(sizeof(TreasureState) == 2);

static_assert(sizeof(DungeonBlock) == 180856);
static_assert(offsetof(DungeonBlock, caveProgress) == 0);
static_assert(offsetof(DungeonBlock, areaProgress) == 36);
static_assert(offsetof(DungeonBlock, treasureState) == 396);
static_assert(offsetof(DungeonBlock, map) == 588);
static_assert(offsetof(DungeonBlock, exploredMaps) == 131660);
static_assert(offsetof(DungeonBlock, dungeonState) == 180812);

// The block and its parts, each addressed by its own name.
extern DungeonBlock g_dungeonBlock;
extern CaveProgress& g_caveProgress;
extern AreaProgressRecord (&g_areaProgress)[kAreaCount];
extern TreasureState (&g_treasureState)[kDungeonCount][kFloorRows];
extern MapCell (&g_map)[kMapCells];
extern u8 (&g_exploredMaps)[kExploredDungeons][kMapCells];  // 1 = unseen
extern DungeonState& g_dungeonState;

// Zeroes the whole block, then sets the treasure kinds of every floor (new game).
void ResetDungeonProgress();
// Every floor's treasure state becomes {its kind from the floor treasure table, untaken}. The table
// belongs to the dungeon, which defines this function.
void ResetTreasureState();
