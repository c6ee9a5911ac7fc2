// The floor's monsters: units made from monster templates in the spawned slots, the teams of a floor
// built from its spawn row, clearing and knocking out the spawned units, and their sprite sheets.
#pragma once

#include "game/dungeon/floor_tables.h"
#include "game/dungeon/monster_templates.h"

// Spawned units stand on the map, whose occupant byte holds indices up to 255.
constexpr int kLastSpawnedOnMap = 255;

// A unit of the template at the level in team; followerIndex 0 makes it the leader's personality.
// The new unit's index, or 0 when the template is empty (row 0) or no slot 38..255 is free.
int CreateMonster(int team, int followerIndex, const MonsterTemplate* monster, int level, int spriteSet);
// One team: its leader, then followers drawn from pairA, pairB and pairC (a missing one, null, is
// pairA); the team becomes an AI team of side 2 once its leader exists.
void SpawnGroup(int team, int followers, const SpawnPair* leader, const SpawnPair* pairA, const SpawnPair* pairB,
                const SpawnPair* pairC);
// Builds every team of a floor; the number of teams made.
int SpawnFloorMonsters(int dungeon, int floor);
// The spawned unit slots 38..277 and the teams 1..15 are zeroed.
void ClearMonsters();
// Every spawned monster still standing falls at once (no experience, drop or sound).
void KillAllMonsters();
// The sprite sheets of the floor's monsters that are not loaded yet; 0, or -1.
int LoadMonsterGraphics(int dungeon, int floor);
