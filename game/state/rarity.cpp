/*
 * Rarity draw: weight w wins with chance 1/(w + 1), so weight 3 wins one time in four.
 */
#include "engine/random.h"
#include "game/state/game_tables.h"

int RollRarity(u8 weight) {
  if (weight == 0) return 1;
  if (weight == 255) return 0;
  return g_random.Mod(weight + 1) == 0 ? 1 : 0;
}
