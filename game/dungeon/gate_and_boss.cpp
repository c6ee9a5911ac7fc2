// The two ways off a floor that the tick task starts: the gate, and the boss fight on an unfought
// boss floor.
#include <algorithm>

#include "engine/input.h"
#include "engine/sound.h"
#include "engine/task_list.h"
#include "game/state/dungeon_records.h"
#include "game/dungeon/dungeon_sequences.h"
#include "game/dungeon/floor_life_cycle.h"
#include "game/dungeon/floor_tables.h"
#include "game/dungeon/simulation.h"
#include "game/dungeon/unit_traits.h"

namespace {

constexpr int kDescendPicture = 1;

}  // namespace

int LeaveByGate(int offerDescent, int afterClear) {
  ResetInput();
  const DungeonState& s = g_dungeonState;
  int picture = -1;
  if (g_progress.rankingBattle == 0) {
    PlaySe(afterClear == 1 ? 17 : 11, 0);
    picture = s.dungeon == kCaveDungeon && offerDescent == 1 ? kDescendPicture : (afterClear != 0 ? 2 : 0);
    const int answer = AskGateQuestion(picture);
    if (answer == -1) return -1;
    if (answer != 1) return 0;
  } else {
    PlaySe(27, 0);
  }
  g_tasks.Suspend(kTaskCursor);
  if (picture == kDescendPicture) return DescendToNextFloor() == -1 ? -1 : 2;
  return PlayGateLeaving(afterClear) == -1 ? -1 : 1;
}

int StartBossFight() {
  g_tasks.Suspend(kTaskCursor);
  PlaySe(27, 0);
  const int dungeon = g_dungeonState.dungeon;
  const int floor = g_dungeonState.floor;
  const bool aboveDeepest = dungeon < kAreaCount && g_areaProgress[dungeon].deepestOpened > floor;
  const int titleDungeon = dungeon != kCaveDungeon && aboveDeepest ? -1 : dungeon;
  if (PlayBossFightOpening(titleDungeon) == -1) return -1;
  g_progress.areaState[dungeon] = kBossFightBegun;
  if (EnterFloor(dungeon, floor) == -1) return -1;
  const UnitRecord& hero = g_units[kHeroUnit];
  RevealAroundPlayer(hero.x, hero.y);
#if KESTREL_GAME != 1
  // Game II's boss fight heals the party; game I's keeps the HP it had (the floor's placement
  // still raises the fallen to 1).
  for (const u16 member : g_teams[g_playerTeam].members) {
    if (member == 0 || member >= kUnitCount) continue;
    UnitRecord& u = g_units[member];
    int hp = u.hp;
    if (HasSkill(&u, 5))
      hp += 100;
    else if (u.state != UNIT_ESCAPED)
      hp += 50;
    u.hp = static_cast<u8>(std::clamp(hp, 1, kMaxHp));
    u.state = UNIT_GOOD;
  }
#endif
  if (PlayBossFightFadeIn() == -1) return -1;
  g_tasks.Resume(kTaskCursor);
  ResetInput();
  return 0;
}
