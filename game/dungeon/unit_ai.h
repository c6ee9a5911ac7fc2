// The decision of every unit that the player does not command: one move a tick by its tactic, its
// sight, its leader's leash and the floor's chase limit.
#pragma once

#include "engine/types.h"
#include "game/state/records.h"

// Floor ticks after which monster teams head for the nearest enemy leader, by dungeon.
extern const u32 g_chaseTimeLimit[4];

void RunUnitAi(TeamRecord* team, UnitRecord* unit);
