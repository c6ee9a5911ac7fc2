// The rivals' armies: how many squads of how many troops each rival brings, of which troop types and
// levels, and what its boss and its troops of types 10..12 carry.
#pragma once

#include "engine/types.h"
#include "game/dungeon/rival_maps.h"

struct TroopPair {
  u8 type;   // index of g_troopTemplates, 0 none
  u8 level;
};

struct RivalArmyRecord {
  u8 squads;
  u8 squadSize;        // followers of each squad's leader
  TroopPair pairs[6];  // 0 the boss, 1 the other squads' leaders, 2 the main troop, 3..5 alternatives
};
static_assert(sizeof(RivalArmyRecord) == 14);

// The first troop type that takes the rival's own crest, effect and skills.
constexpr int kFirstOverriddenTroop = 10;
constexpr int kOverriddenTroops = 3;  // types 10, 11 and 12

struct RivalBossRecord {
  const char* name;  // UTF-8; the boss unit's name, converted to code page 932 when it is given
  u8 skill1;
  u8 skill2;
  u8 weaponEffect;
  u8 crest;
  u8 dropTemplate;
  u8 troopSkills[kOverriddenTroops][2];  // skill I and II of troop types 10, 11, 12
  u8 troopEffects[kOverriddenTroops];
  u8 troopCrests[kOverriddenTroops];
};

extern const RivalArmyRecord g_rivalArmies[kRivalCount];
extern const RivalBossRecord g_rivalBosses[kRivalCount];
