// The floor's monsters: its teams built from the spawn table, and clearing them.
#pragma once

// Builds every team of a floor; the number of teams made.
int SpawnFloorMonsters(int dungeon, int floor);
// The spawned unit slots 38..277 and the teams 1..15 are zeroed.
void ClearMonsters();
