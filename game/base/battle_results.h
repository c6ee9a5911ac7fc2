// The results sequence run when the base is entered after an expedition or a ranking battle.
#pragma once

#include "engine/surface.h"
#include "engine/types.h"
#include "game/dungeon/ranking_battle.h"  // g_firstReserveTeam

// Draws one results page and applies its effects: page 0 battle (answers the sum of the rows'
// battle kills), 1 growth (answers the levels gained), 2 loot (answers 0).
i32 DrawResultRows(const SurfaceDesc& surface, int page, int team);
// Works out, draws and adds the gold of the battle; answers the amount.
i32 AwardGold(const SurfaceDesc& surface, i32 kills);
