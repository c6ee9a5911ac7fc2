// The per-tick update of every unit on the floor.
#include "engine/random.h"
#include "engine/sound.h"
#include "engine/task_list.h"
#include "game/dungeon/battle_rules.h"
#include "game/dungeon/combat.h"
#include "game/state/dungeon_records.h"
#include "game/dungeon/dungeon_sequences.h"
#include "game/dungeon/floor_life_cycle.h"
#include "game/dungeon/floor_tables.h"
#include "game/dungeon/map_probes.h"
#include "game/dungeon/monster_spawn.h"
#include "game/dungeon/simulation.h"
#include "game/dungeon/traps.h"
#include "game/dungeon/unit_traits.h"
#include "game/state/teams.h"

// Ticks of attack recovery by unit class; classes 5 and up get none, and skill 14 halves it.
const u8 g_recoveryByClass[5] = {2, 5, 5, 8, 7};

namespace {

// floorTicks stops here instead of wrapping.
constexpr u32 kMaxFloorTicks = 2147483647;
#if KESTREL_GAME != 1
constexpr int kCaveClearedState = 2;
#endif

// Read as signed: counting off with no enemy left stores 65535, which reads back as -1 and never
// counts as enemies remaining.
i16 EnemiesLeft() { return static_cast<i16>(g_dungeonState.enemiesLeft); }

// The boss team's leader has been taken off the floor.
void BossLeaderGone() {
  const DungeonState& s = g_dungeonState;
#if KESTREL_GAME == 1
  // Game I: the boss falling on a dungeon's last floor ends the fight for every monster, silently.
  if (s.dungeon < kCaveDungeon && s.floor == g_lastFloor[s.dungeon]) KillAllMonsters();
#else
  // In the cave, floor 19 kills all monsters until its area state reaches 2, then only plays sound
  // 8, as floors 4, 9, 14 and 23 do.
  if (s.dungeon == kCaveDungeon) {
    if (s.floor == 4 || s.floor == 9 || s.floor == 14 || s.floor == 23) PlaySe(8, 0);
    if (s.floor == 19) {
      if (g_progress.areaState[kCaveDungeon] < kCaveClearedState)
        KillAllMonsters();
      else
        PlaySe(8, 0);
    }
  } else if (s.dungeon < kCaveDungeon && s.floor == g_lastFloor[s.dungeon]) {
    KillAllMonsters();
  }
#endif
}

// A fallen enemy has left the floor. -1 when the stage-clear task could not be queued.
int CountOffEnemy(int i) {
  DungeonState& s = g_dungeonState;
  s.enemiesLeft = static_cast<u16>(EnemiesLeft() - 1);
  // Slot 0 of team 1 is treated as the boss leader.
  if (i == g_teams[1].members[0]) BossLeaderGone();
  const bool queued = g_tasks.FindById(kTaskStageClear) != nullptr || g_tasks.IsAddQueued(kTaskStageClear);
  // The stage-clear task is queued only when no enemy is left and the task is neither running nor
  // already queued.
  if (EnemiesLeft() > 0 || queued) return 0;
  HideDungeonButton();
  s.viewFlags |= VIEW_STAGE_CLEARING;
  TaskPayload task;
  task.id = kTaskStageClear;
  task.callback = TASK_FN(PlayStageClearSequence);
  task.priority = kPriorityStageClear;
  return g_tasks.QueueAdd(task);
}

enum class UnitStep { kNext, kHeroFell, kFailed };

// The status timer; kNext also when the unit left the floor.
UnitStep CountDownStatus(int i, UnitRecord& u, bool* done) {
  *done = false;
  if (u.statusTimer == 0) return UnitStep::kNext;
  --u.statusTimer;
  if (u.statusTimer == 0) {
    // A force-up ending calls EndForceUp; each expiry returns the unit to UNIT_GOOD, and a unit
    // with 0 hp then leaves the floor.
    if (u.state >= UNIT_FORCEUP_OPENING && u.state <= UNIT_FORCEUP_REVENGE) {
      u.state = UNIT_GOOD;
      EndForceUp(i);
    }
    u.state = UNIT_GOOD;
    if (u.hp == 0) {
      *done = true;
      RemoveUnitFromFloor(i);
      // Only units on the other side from the hero are counted off.
      if (IsSameSide(&u, &g_units[kHeroUnit])) return UnitStep::kNext;
      return CountOffEnemy(i) == -1 ? UnitStep::kFailed : UnitStep::kNext;
    }
  } else if (u.state == UNIT_POISON && u.hp > 1 && (u.statusTimer & 1) != 0) {
    --u.hp;
  }
  return UnitStep::kNext;
}

void CountDown(u8& timer) {
  if (timer > 0) --timer;
}

// The end of a step, an attack or a standing cycle.
void EndAction(UnitRecord& u) {
  const int action = u.action;
  if (action >= ACTION_STEP) {
    u.frame = static_cast<u8>(g_random.Mod(4));
    // Monsters never spring traps, and neither does an attack that ends on the cell.
    if (action < ACTION_ATTACK && u.unitClass != CLASS_MONSTER && IsInMap(u.x, u.y) &&
        (g_map[u.y * kMapSize + u.x].flags & CELL_TRAP_MASK) != 0)
      TriggerTrap(&u);
  } else {
    u.frame = 0;
  }
  if (action >= ACTION_ATTACK) {
    u.attackRecovery = u.unitClass < 5 ? g_recoveryByClass[u.unitClass] : 0;
    if (HasSkill(&u, 14)) u.attackRecovery >>= 1;
  } else if (u.state == UNIT_GOOD && HasSkill(&u, 1) && u.hp < kMaxHp) {
    ++u.hp;
  }
  u.action = static_cast<u8>(action & 7);
}

UnitStep UpdateUnit(int i) {
  UnitRecord& u = g_units[i];
  bool done = false;
  const UnitStep status = CountDownStatus(i, u, &done);
  if (status != UnitStep::kNext || done || u.hp == 0) return status;
  CountDown(u.stunTimer);
  CountDown(u.attackRecovery);
  CountDown(u.hpBarTimer);
  if (u.effectId != 0) {
    if (u.effectFrame == 7) {
      u.effectId = 0;
      u.effectFrame = 0;
    } else {
      ++u.effectFrame;
    }
  }
  if (u.trapTimer > 0 && --u.trapTimer == 0) u.trapLabel = 0;
  ++u.frame;
  // A fast attacker gains 2 frames while below 7: from 0 it goes 2, 4, 6, 7, 8, ending an action
  // in 5 ticks instead of 8.
  if (IsFastAttacker(&u) && u.frame < 7) ++u.frame;
  if (u.frame >= 8) {
    EndAction(u);
  } else if (u.action >= ACTION_ATTACK && StrikeOrShoot(&u) == 1) {
    return UnitStep::kHeroFell;
  }
  if (u.shotKind != 0 && UpdateShot(&u) == 1) return UnitStep::kHeroFell;
  return UnitStep::kNext;
}

}  // namespace

int UpdateUnits() {
  DungeonState& s = g_dungeonState;
  if (s.floorTicks < kMaxFloorTicks) ++s.floorTicks;
  if (s.noticeTimer > 0) --s.noticeTimer;
  // Every shot overlay is cleared before any unit updates.
  for (int i = 1; i < kUnitCount; ++i) {
    if (g_units[i].name[0] != 0) ClearShotMark(&g_units[i]);
  }
  for (int i = 1; i < kUnitCount; ++i) {
    const UnitRecord& u = g_units[i];
    if (u.name[0] == 0 || u.state == UNIT_ESCAPED) continue;
    switch (UpdateUnit(i)) {
      // A failure or the hero's fall stops the loop, and later units miss this tick.
      case UnitStep::kFailed: return -1;
      case UnitStep::kHeroFell: return PlayReturnedPlayerSequence();
      case UnitStep::kNext: break;
    }
  }
  return 0;
}
