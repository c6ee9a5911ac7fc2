// The eleven rivals of the ranking, rival 0 at the top: name, army size and prize.
#pragma once

#include "engine/types.h"
#include "game/dungeon/rival_maps.h"

struct RivalRecord {
  const char* name;  // UTF-8; drawn through Cp932
  u8 armySize;       // squads x (squad size + 1)
  u32 prize;         // gold for beating the rival
};

extern const RivalRecord g_rivals[kRivalCount];
