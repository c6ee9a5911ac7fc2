// A company for playing floors without a player: a new game whose team is the hero and mercenaries
// made by the hire rules, each on its own formation place behind the hero. Used by ktool sim, the
// simulation benchmark and the simulation tests.
#pragma once

#include "game/state/new_game.h"
#include "game/state/records.h"
#include "game/state/recruits.h"
#include "game/state/teams.h"

// Formation places behind the hero (facing up the grid, behind is +fy), nearest first.
constexpr i8 kSimFormationPlaces[11][2] = {{0, 1},  {-1, 1}, {1, 1},  {0, 2},  {-1, 2}, {1, 2},
                                           {-2, 1}, {2, 1},  {-2, 2}, {2, 2},  {0, 3}};

// teamSize 1..12: the hero and teamSize - 1 mercenaries.
inline void MakeSimCompany(int teamSize) {
  ResetGameState(0);
  CreateHero("HERO", 0);
  for (int k = 1; k < teamSize && k <= 11; ++k) {
    GenerateRecruit(0);
    const int index = 1 + k;
    CreateUnitFromRecruit(index, g_recruits[0]);
    g_units[index].formX = kSimFormationPlaces[k - 1][0];
    g_units[index].formY = kSimFormationPlaces[k - 1][1];
    AddToTeam(g_playerTeam, index);
  }
  ClearMercenaryStatus();
}
