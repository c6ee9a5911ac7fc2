// Game I's progress in the town: the pictures that announce, on the return from a battle, the turn
// in which a locked command opens (and the list opened then), and the clearing of all three
// dungeons.
#if KESTREL_GAME == 1
#include "engine/ck12.h"
#include "engine/input.h"
#include "engine/sound.h"
#include "game/base/base_scene.h"
#include "game/base/help_widgets.h"
#include "game/base/town_game1.h"
#include "game/state/dungeon_records.h"
#include "game/state/records.h"

namespace {

struct TurnEvent {
  u16 turn;
  i32 picture;
  u16 tab;  // 0 keeps the list chosen before
};

constexpr TurnEvent kTurnEvents[] = {
    {3, 46, LIST_SHOP + 26},
    {5, 47, LIST_CREST_TRAINING + 26},
    {10, 50, 0},
    {15, 48, LIST_CREST_TRAINING + 26},
};

}  // namespace

int ShowTurnEventPicture(u16 turn, u16* tab) {
  for (const TurnEvent& event : kTurnEvents) {
    if (event.turn != turn) continue;
    if (event.tab != 0) *tab = event.tab;
    PlaySe(0, 0);
    ResetInput();
    if (ShowHelpPicture(g_helpImage, event.picture, nullptr, nullptr) == -1) return -1;
    ResetInput();
    return 0;
  }
  return 0;
}

int AreAllDungeonsCleared() {
  for (int d = 0; d < kAreaCount; ++d) {
    if (g_progress.areaState[d] != 2) return 0;
  }
  return 1;
}
#endif
