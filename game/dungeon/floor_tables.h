// The read-only description of every floor: size, seed and layout, the treasure it holds and the
// monster groups that live there. Rows are addressed [dungeon][floor]; dungeons 0..2 are the three
// dungeons, dungeon 3 the cave.
#pragma once

#include <cstddef>

#include "engine/types.h"
#include "game/state/dungeon_records.h"

constexpr int kCaveDungeon = 3;
constexpr int kMaxCarvedSize = 126;  // the carved area keeps an empty border on the 128 map

// FloorInfo layout types.
enum LayoutType : u8 {
  LAYOUT_ROOMS = 0,       // three rooms joined by corridors
  LAYOUT_ONE_WALK = 1,    // as 0, plus one random walk of rooms
  LAYOUT_FOUR_WALKS = 2,  // as 0, plus four walks
  LAYOUT_BOSS = 3,        // as 0, with a mound at the start
  LAYOUT_LAST_CAVE = 4,   // as 0, with a single gate block
};

struct FloorInfo {
  u32 seed;        // 0 = a fresh seed on every visit
  u8 width;        // carved width in cells (limited to 126)
  u8 height;       // carved height (limited to 126)
  u8 levelLimit;   // layout values 1..limit become heights 0..limit-1
  u8 layoutType;   // LayoutType
};
static_assert(sizeof(FloorInfo) == 8);
static_assert(offsetof(FloorInfo, width) == 4 && offsetof(FloorInfo, layoutType) == 7);

// Treasure kinds.
constexpr u8 kTreasureNone = 0;
constexpr u8 kTreasureChest = 1;
constexpr u8 kTreasureOrb = 9;
// The weapon effect that breaks an orb.
constexpr u8 kOrbBreakingEffect = 11;

// The weapon a floor's treasure holds.
struct FloorTreasure {
  u8 kind;            // kTreasureNone, kTreasureChest or kTreasureOrb
  u8 weaponTemplate;
  i8 attackBonus;     // added to the template's attack (sum limited to 0..255)
  i8 hitBonus;        // added to the template's hit % (sum limited to 0..99)
  u8 effect;          // used only when the template's weapon has no effect of its own
  i8 power;
};
static_assert(sizeof(FloorTreasure) == 6);

struct SpawnPair {
  u8 monster;  // index of g_monsterTemplates, 0 none
  u8 level;
};

// The monster groups of a floor.
struct SpawnEntry {
  u8 extraGroups;  // groups after the first
  u8 groupSize;    // followers of the first group
  // 0 the boss; 1 an extra group's leader (70 %); 2 the first group's followers; 3..5 follower kinds
  // of the extra groups; 4 also an extra group's leader (30 %).
  SpawnPair pairs[6];
};
static_assert(sizeof(SpawnEntry) == 14);

extern const FloorInfo g_floorInfo[kDungeonCount][kFloorRows];
// Writable: a cave floor's row is rolled anew each time the floor is entered.
extern FloorTreasure g_floorTreasures[kDungeonCount][kFloorRows];
extern const SpawnEntry g_spawnTable[kDungeonCount][kFloorRows];
// The last floor of each dungeon; clearing it plays the dungeon's ending.
extern const u8 g_lastFloor[kDungeonCount];
