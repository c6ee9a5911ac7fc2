// How a unit moves on the floor: stepping, trading places with an ally, side-stepping, starting an
// attack, steering toward a point, and one tick of a team.
#pragma once

#include "engine/types.h"
#include "game/state/records.h"

// Moves the unit to its neighbour cell in the direction: off its old cell, onto the new one, at the
// new cell's height.
void ShiftUnit(UnitRecord* unit, int unitIndex, int direction);
// Acts on the neighbour cell in direction stepCode & 7 (codes below 8 do nothing): steps onto a free
// cell, swaps with an ally that may be swapped, attacks an enemy, takes the treasure; with sidestep,
// a blocked way is tried one direction to either side.
void MoveOrAttack(UnitRecord* unit, int stepCode, int sidestep);
// A and B exchange cells, A stepping in the code's direction and B the opposite way.
void SwapUnitPlaces(int unitA, int stepCode, int unitB);
// Attacks the first adjacent enemy counting from the unit's action; else, unless keepAction, ends
// the unit's move.
void AttackAdjacentOrStop(UnitRecord* unit, int keepAction);
// A greedy walk over floor cells toward (tx, ty): 1 reached (within 2 cells), 0 a dead end, 2 still
// on the way after maxSteps steps.
int ProbePath(int x, int y, int tx, int ty, int stepCode, int maxSteps);
// One tick of moving a unit that can act toward (tx, ty), with the chance to shoot first.
void SteerTowards(UnitRecord* unit, int tx, int ty);
// One tick of a team: the player's command (a step code, or below 8 for none) moves the leader of a
// player-led team, the AI everybody else who can act.
void TeamTick(int team, int stepCode);
