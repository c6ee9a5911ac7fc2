// The dungeon screen's one button (27 + variant), in the lower right corner.
#include "engine/buttons.h"
#include "engine/ck12.h"
#include "game/dungeon/floor_life_cycle.h"

int ShowDungeonButton(int variant) {
  g_buttons.Clear();
  const u16 id = static_cast<u16>(27 + variant);
  return g_buttons.Add(id, 536, 356, &g_sceneImage, id, kButtonNormal, 0) < 0 ? -1 : 0;
}

void HideDungeonButton() { g_buttons.SetAllStates(kButtonDisabled); }
