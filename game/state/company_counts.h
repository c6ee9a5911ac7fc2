// Counts of mercenaries, FORCE and its sums.
#pragma once

#include "engine/types.h"
#include "game/state/records.h"

int CountHiredMercenaries();   // named units 2..37
int CountActiveMercenaries();  // named units 2..37 with HP above 0
// The lowest named unit 2..37 with HP above 0 and no team; 0 when none.
int FindIdleMercenary();
// FORCE = total attack + total defence + total speed (16-bit sum), at most 9999; stored and answered.
int RecomputeForce(int index);
int RecomputeForceOfRecord(UnitRecord& unit);
u32 SumPlayerForce();  // over the named units 1..37
// Over the team's members that have not escaped.
u32 SumTeamForce(int team);
u32 SumTeamStats(int team, u32* attack, u32* defence, u32* speed, u32* hit);
// Recalculates every named unit 1..277 and its FORCE, then the company's total FORCE.
void RecomputeStatsAndForces();
// Stands for a condition of the base screens that holds in every game.
int ReturnOne();
