/*
 * Holds the town menu bar's commands for each of the three turn phases, chosen per game build, and
 * finds a menu's row or an entry's position in that row.
 */
#include "game/base/menu_table.h"

#if KESTREL_GAME == 1
// The free phase leads into the three dungeons.
const u8 kTownMenuTable[3][kMenuEntries] = {
    {0, 1, 2, 3, 4, 5, 6, 15},                              // recruiting
    {0, 9, 7, 8, 5, 15, kMenuEnd, kMenuEnd},                // organising
    {0, 11, 12, 13, 10, kMenuEnd, kMenuEnd, kMenuEnd},      // free
};
#else
const u8 kTownMenuTable[3][kMenuEntries] = {
    {0, 1, 2, 3, 4, 5, 6, 15},                    // recruiting
    {0, 9, 7, 8, 5, 15, kMenuEnd, kMenuEnd},      // organising
    {0, 14, 10, kMenuEnd, kMenuEnd, kMenuEnd, kMenuEnd, kMenuEnd},  // free
};
#endif

const u8* MenuRow(u8 menu) { return menu >= 1 && menu <= 3 ? kTownMenuTable[menu - 1] : nullptr; }

int FindMenuEntry(const u8* row, u8 entry) {
  // The scan ends at the row's first kMenuEnd or after eight slots; for example, entry 10 in the
  // free row built when KESTREL_GAME is not 1 gives 2.
  for (int p = 0; p < kMenuEntries && row[p] != kMenuEnd; ++p) {
    if (row[p] == entry) return p;
  }
  return -1;
}
