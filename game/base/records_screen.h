// The records page of the company (button 19 or Tab): the team's averages, map abilities, weapon
// magic and roles, each dungeon's and the cave's record, the ranking, trades and play time.
#pragma once

#include "engine/surface.h"
#include "engine/types.h"

constexpr int kWeaponMagicKinds = 8;
constexpr int kRoleCounters = 4;

// Button 19's action: the page until a click or key, then the list window as it was. 0 or -1.
int ShowRecordsScreen();
void DrawRecords(const SurfaceDesc& surface);

void DrawWeaponMagicCounts(const SurfaceDesc& surface, i32 x, i32 y);
void DrawRoleCounts(const SurfaceDesc& surface, i32 x, i32 y);
void DrawRankingLine(const SurfaceDesc& surface, i32 x, i32 y);
void DrawDungeonRecordLine(const SurfaceDesc& surface, i32 x, i32 y, int dungeon);
void DrawCaveRecordLine(const SurfaceDesc& surface, i32 x, i32 y);

// The figures of the page.
// The deepest floor reached as shown: dungeons 0..2 the deepest floor opened, + 1 once it was
// visited; the cave 0 before its first visit, else its deepest floor + 1.
int GetDeepestFloor(int dungeon);
// Dungeons 0..2: a = all visits, b = all clears; the cave: a = expeditions, b = returns with the hero
// standing (first lowered to a in the record). b x 100 / a, at least 1 when b > 0, 0 when a is 0,
// at most 100.
int GetExploredPercent(int dungeon, i32* a, i32* b);
// Returns x 100 / visits of a dungeon (0..2; not limited to 100) or the cave (3; at most 100); at
// least 1 when there was a return, 0 without visits.
i32 GetReturnPercent(int dungeon);
// The counting members of the player's team (in a member slot, not escaped, with a weapon) by the
// magic of their weapon, and by their roles from crest and skills.
void CountWeaponMagic(i32 counts[kWeaponMagicKinds]);
void CountRoles(i32 counts[kRoleCounters]);
// Attack, defence, speed and hit of the player's team divided by its member count (1 when it has
// none), and its force sum.
struct TeamAverages {
  u32 force;
  u32 attack, defence, speed, hit;
};
TeamAverages GetTeamAverages();
