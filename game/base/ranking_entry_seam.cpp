// Stand-in until the ranking battle is built: the accepted challenge is dropped and the ranking
// list shows again.
#include "game/base/base_scene.h"
#include "game/base/menu_bar.h"
#include "game/base/ranking_entry.h"
#include "game/state/records.h"

int LeaveForRankingBattle() {
  g_progress.rankingBattle = 0;
  RedrawListScreen(10, 0);
  return 0;
}
