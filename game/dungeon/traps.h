// Traps on the floor: the trap type 1..6 lies in bits 5..7 of a cell's flags.
#pragma once

// Up to count traps on random free cells away from the hero; stops when no cell is found.
void ScatterTraps(int count);
