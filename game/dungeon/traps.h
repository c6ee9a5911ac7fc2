// Traps on the floor: the trap type 1..6 lies in bits 5..7 of a cell's flags.
#pragma once

// How many traps a floor gets when it is entered.
int FloorTrapCount(int dungeon, int floor);
// Up to count traps on random free cells away from the hero; stops when no cell is found.
void ScatterTraps(int count);
