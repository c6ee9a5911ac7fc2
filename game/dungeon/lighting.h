// Lighting the cells around the hero, and the view list that the dungeon view draws from: the
// darkness fill, the light masks of the hero and of its team, the height shading, and the visible
// part of the map with the units on it.
#pragma once

#include <cstddef>

#include "engine/types.h"
#include "game/dungeon/light_mask_data.h"

using LightMask = u8[kLightMaskSize][kLightMaskSize];

struct LightMaskSet {
  LightMask round;
  LightMask directional[8];
};

// [0] the hero's set, [1] every other unit's; complete after BuildLightMasks.
extern LightMaskSet g_lightMasks[2];

// One cell of the view list. Entries of cells off the map, and the occupant fields of empty cells,
// stay 0.
struct ViewEntry {
  i8 height;
  u8 terrain;
  u8 object;
  u8 spriteSet;    // of the occupant
  u8 unit;         // the occupant's index
  u8 hp;
  u8 action;
  i8 lift;         // the step's height change times 8: a step down is negative
  u8 frame;        // the remaining down time while down, 0 while frozen (unless stunned)
  u8 overlay;      // the shot graphic
  u8 screenLevel;  // (height + 1) / 2 + 2
  u8 darkness;
  u8 tint;         // 255 none, 4 stunned, 8 poisoned, 1 frozen
  u8 treasure;     // the treasure kind plus the floor's taken counter
  u8 flags;        // bit 0: a unit other than a shooter strikes (attack frames 4 and 5)
  u8 spare;
};
static_assert(sizeof(ViewEntry) == 16);
static_assert(offsetof(ViewEntry, overlay) == 9 && offsetof(ViewEntry, flags) == 14);

constexpr int kViewRows = 41;
constexpr int kViewColumns = 17;
constexpr int kViewEntries = kViewRows * kViewColumns;  // 697

extern ViewEntry g_viewList[kViewEntries];
// Passed to the dungeon view's drawing; 0 after every fill.
extern u8 g_viewParity;

// The 35 x 33 cells whose top left is (x - 17, y - 16), cut to the map, get darkness level.
void FillDarkness(int x, int y, int level);
// The 25 x 25 cells around (x, y) on the map take the lower of their darkness and the mask's.
void ApplyLightMask(int x, int y, const LightMask& mask);
// The 25 x 25 cells around (x, y): those two or more levels below height get lighter by half the
// difference (not below 2), those above it darker by the difference (at most 16).
void ShadeByHeight(int x, int y, int height);

// Completes a set from the right half of its round mask and its directional masks 0 and 1.
void BuildLightMaskSet(LightMask& round, LightMask (&directional)[8]);
// Both sets from their drawn data (once per floor).
void BuildLightMasks();

// Light from a unit at (x, y): a unit stepping (action 8..15) in frames 0..3 lights with the mask of
// its direction, any other with the round mask; notHero picks the others' set.
void ApplyLightAt(int x, int y, int action, int frame, int notHero);
void ApplyUnitLight(int unitIndex);

void FillViewEntry(ViewEntry* entry, int cellIndex);
// The 41 screen rows of 17 cells around (x, y), row by row.
void BuildViewList(int x, int y);
// Zeroes the view list and its parity byte.
void ClearViewList();
