// One simulation tick: the units, the team order, the hero's command and every team.
#include "engine/input.h"
#include "engine/window_main.h"
#include "game/state/dungeon_records.h"
#include "game/dungeon/floor_life_cycle.h"
#include "game/dungeon/floor_treasure.h"
#include "game/dungeon/map_probes.h"
#include "game/dungeon/simulation.h"
#include "game/dungeon/sound_cues.h"
#include "game/dungeon/unit_movement.h"

namespace {

constexpr u8 kStageEnding = VIEW_STAGE_CLEARING | VIEW_STAGE_CLEARED;

// Space steps the player team's order forward, the wheel forward or back.
void ChangeTeamOrder(u16 input) {
  CWindMain& window = g_mainWindow;
  if (window.wheelCount == 0 && (input & kInSpace) == 0) return;
  if ((g_dungeonState.viewFlags & kStageEnding) != 0) return;
  TeamRecord& team = g_teams[g_playerTeam];
  if (window.wheelCount <= 0)
    team.order = static_cast<u8>(team.order >= 2 ? 0 : team.order + 1);
  else
    team.order = static_cast<u8>(team.order == 0 ? 2 : team.order - 1);
  CueTeamOrder(team.order);
  window.controlKeys &= static_cast<u16>(~kInSpace);
  window.wheelCount = 0;
}

// The hero's step code, or -1 for no command.
int HeroCommand(u16 input, u16 keys) {
  if (CannotAct(kHeroUnit) != 0) return -1;
  const UnitRecord& hero = g_units[kHeroUnit];
  if ((input & kInRight) != 0) {
    const int d = GetMouseDirection();
    if (d != -1) FaceTeamToward(g_playerTeam, d);
    return -1;
  }
  if ((g_dungeonState.viewFlags & VIEW_STAGE_CLEARING) != 0) return -1;
  int d = GetKeyDirection(input, keys);
  if (d == -1) {
    int m = GetMouseDirection();
    if (m == -1) m = 0;
    d = FindEnemyDirection(&hero, m);  // the hero's own blow at an adjacent enemy
    if (d == -1) return -1;
  }
  RevealAroundPlayer(hero.x, hero.y);
  return 8 + d;
}

}  // namespace

void StepAllAiTeams() {
  for (int team = 1; team < kTeamCount; ++team) TeamTick(team, 0);
}

int StepSimulation(u16 input, u16 keys) {
  const int r = UpdateUnits();
  if (r != 0) return r;
  TickSoundCues();
  TickTreasureTaken();
  ChangeTeamOrder(input);
  const int command = HeroCommand(input, keys);
  TeamTick(g_playerTeam, command);
  StepAllAiTeams();
  return 0;
}
