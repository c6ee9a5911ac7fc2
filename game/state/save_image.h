// The raw image of a saved game: every record of the company, the dungeon block and the rival
// statistics at fixed offsets, 238520 bytes, little-endian.
#pragma once

#include <cstddef>

#include "engine/types.h"
#include "game/state/dungeon_records.h"
#include "game/state/rival_stats.h"
#include "game/state/records.h"

struct SaveImage {
  char stamp[17];                               // +0      g_stamp with its terminator
  i8 playerTeam;                                // +17
  u8 reserved18[2];                             // +18
  GameProgress progress;                        // +20
  u8 options;                                   // +1660   the options byte when the game was saved
  u8 reserved1661[3];                           // +1661
  UnitRecord units[kUnitCount];                 // +1664
  TeamRecord teams[kTeamCount];                 // +51704
  WeaponRecord armoury[kArmouryPlaces];         // +52536
  RecruitRecord recruits[kRecruitCount];        // +55224
  WeaponRecord shopWeapons[kShopWeaponCount];   // +55584
  DungeonBlock dungeon;                         // +56256
  RivalStats rivalStats[kRivalStatsCount];      // +237112
  u8 reserved238488[32];                        // +238488
};

constexpr u32 kSaveImageSize = 238520;

static_assert(sizeof(SaveImage) == kSaveImageSize);
static_assert(offsetof(SaveImage, stamp) == 0);
static_assert(offsetof(SaveImage, playerTeam) == 17);
static_assert(offsetof(SaveImage, reserved18) == 18);
static_assert(offsetof(SaveImage, progress) == 20);
static_assert(offsetof(SaveImage, options) == 1660);
static_assert(offsetof(SaveImage, reserved1661) == 1661);
static_assert(offsetof(SaveImage, units) == 1664);
static_assert(offsetof(SaveImage, teams) == 51704);
static_assert(offsetof(SaveImage, armoury) == 52536);
static_assert(offsetof(SaveImage, recruits) == 55224);
static_assert(offsetof(SaveImage, shopWeapons) == 55584);
static_assert(offsetof(SaveImage, dungeon) == 56256);
static_assert(offsetof(SaveImage, rivalStats) == 237112);
static_assert(offsetof(SaveImage, reserved238488) == 238488);

// Zeroes the image and copies the current game into it.
void BuildSaveImage(SaveImage* image);
// Copies every region of the image into its global, the stamp and the options byte included.
void ApplySaveImage(const SaveImage& image);
