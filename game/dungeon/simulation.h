// One tick of a dungeon floor or a ranking battle, and the two ways off a floor that the tick task
// starts: the gate and the boss fight.
#pragma once

#include "engine/types.h"

// Attack recovery ticks by UnitClass.
extern const u8 g_recoveryByClass[5];

// Advances every unit on the floor by one tick, takes fallen units off it and starts the stage
// clear when no enemy is left. 0; 1 when the hero fell (the scene is over); -1 on failure.
int UpdateUnits();
// One tick: the units, the sound cues and the treasure, the team order, the hero's command and
// every team. input: the snapshot's control bits, keys: its digit bits. 0, 1 (the hero fell) or -1.
int StepSimulation(u16 input, u16 keys);
// TeamTick(team, 0) for teams 1..15.
void StepAllAiTeams();
// The gate: 0 the player stays, 1 the floor was left, 2 descended to the next floor, or -1.
int LeaveByGate(int offerDescent, int afterClear);
// The boss floor is built again, now with its boss; 0 or -1.
int StartBossFight();
