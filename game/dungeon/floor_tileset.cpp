/*
 * Maps a floor number to a tileset index; floors 20–22 each differ.
 */
#include "game/dungeon/map_probes.h"

int PickFloorTileset(int floor) {
  if (floor == 20) return 0;
  if (floor == 21) return 1;
  if (floor == 22) return 2;
  if (floor == 4 || floor >= 9) return 5;
  return 3;
}
