// Stand-in until the base's own test of the three cleared dungeons is in: the three area states.
#if KESTREL_GAME == 1
#include "game/dungeon/all_dungeons_cleared.h"

#include "game/state/records.h"

bool AreAllDungeonsCleared() {
  return g_progress.areaState[0] == 2 && g_progress.areaState[1] == 2 && g_progress.areaState[2] == 2;
}
#endif
