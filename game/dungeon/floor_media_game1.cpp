// Game I's floor sprites and music: each dungeon has its own tile sheet, monsters and track.
#if KESTREL_GAME == 1
#include <cstdio>

#include "engine/archive.h"
#include "engine/ck12.h"
#include "engine/sound.h"
#include "game/state/dungeon_records.h"
#include "game/dungeon/dungeon_scene.h"
#include "game/dungeon/floor_tables.h"
#include "game/dungeon/monster_spawn.h"
#include "game/state/records.h"
#include "game/state/unit_slots.h"

namespace {

constexpr char kArchive[] = "data2.qz7";
constexpr int kBossFloorTrack = 13;
constexpr int kDeepFloorTrack = 8;

// The loads between opening and closing the archive; -1 at the first failure.
int LoadSheets(int dungeon, int floor) {
  char path[32];
  std::snprintf(path, sizeof path, "Data2\\DG_tip%02d.k12", dungeon + 1);
  if (LoadK12FromArchive(path, g_tileSheet, kArchive) == -1) return -1;
  auto loadSet = [&path](int set) {
    if (set <= 0 || set >= kSpriteSetCount) return 0;  // a damaged save's byte names no set
    std::snprintf(path, sizeof path, "Data2\\chr%02d.k12", set);
    return LoadK12FromArchive(path, g_spriteSets[set], kArchive);
  };
  if (loadSet(g_units[kHeroUnit].spriteSet) == -1) return -1;
  for (int set = 3; set <= 8; ++set)
    if (loadSet(set) == -1) return -1;
  return LoadMonsterGraphics(dungeon, floor);
}

// Floors of the third column: they play the deep-floor track until cleared.
bool IsThirdColumnFloor(int dungeon, int floor) {
  switch (dungeon) {
    case 0: return floor == 4 || floor == 9 || floor == 13;
    case 1: return floor == 4 || floor == 9 || floor == 12;
    default: return floor == 4 || floor == 9 || floor == 14 || floor == 15;
  }
}

}  // namespace

int LoadDungeonSprites(int dungeon, int floor) {
  ReleaseSpriteSets();
  if (OpenArchive(kArchive, false) == -1) return -1;
  const int result = LoadSheets(dungeon, floor);
  CloseArchive();
  return result == -1 ? -1 : 0;
}

int FloorBgmTrack(int dungeon, int floor) {
  const int d = dungeon % kAreaCount;
  const int own = 5 + d;
  if (floor < kFloorRows && g_areaProgress[d].clears[floor] != 0) return own;
  const int last = g_lastFloor[d];
  if (floor == last) return kBossFloorTrack;
  if (floor > last || IsThirdColumnFloor(d, floor)) return kDeepFloorTrack;
  return own;
}

void PlayFloorBgm(int dungeon, int floor) { PlayBgm(FloorBgmTrack(dungeon, floor), 1, 0); }

#endif
