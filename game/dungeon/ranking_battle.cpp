// The ranking battle's set-up: the arena, the rival's army, the reserve squads and the scene entry.
#include "game/dungeon/ranking_battle.h"

#include <cstdio>

#include "engine/archive.h"
#include "engine/buttons.h"
#include "engine/ck12.h"
#include "engine/cursor.h"
#include "engine/display.h"
#include "engine/frame_step.h"
#include "engine/input.h"
#include "engine/message_window.h"
#include "engine/random.h"
#include "engine/sound.h"
#include "engine/strings.h"
#include "engine/task_list.h"
#include "engine/transition.h"
#include "engine/window_main.h"
#include "game/scene/scene_handover.h"
#include "game/scene/scene_loading.h"
#include "game/scene/scene_services.h"
#include "game/scene/scene_tasks.h"
#include "game/state/dungeon_records.h"
#include "game/dungeon/dungeon_scene.h"
#include "game/dungeon/dungeon_screen.h"
#include "game/dungeon/floor_generator.h"
#include "game/dungeon/floor_life_cycle.h"
#include "game/dungeon/map_probes.h"
#include "game/dungeon/monster_spawn.h"
#include "game/state/rival_stats.h"
#include "game/dungeon/unit_ai.h"
#include "game/state/company_counts.h"
#include "game/state/saturating_counter.h"
#include "game/state/new_game.h"
#include "game/state/teams.h"
#include "game/state/unit_slots.h"
#include "game/state/unit_stats.h"

// Team number of the first reserve squad, or 0 when SplitIntoReserveTeams made none.
u8 g_firstReserveTeam = 0;

namespace {

constexpr int kArenaTileset = 4;
constexpr int kRankingHelpMessage = 3;
constexpr u32 kChaseLead = 800;  // ticks before the troops' chase limit is reached
constexpr int kFirstTroopPicture = 26;  // Data2\m26..m28 hold troop types 10..12

// Null for a type beyond the troop table, which CreateMonster refuses.
const MonsterTemplate* TroopOf(const TroopPair& pair) {
  return pair.type < kTroopTemplateCount ? &g_troopTemplates[pair.type] : nullptr;
}

void CountFight(int rival) {
  u32& fights = g_rivalStats[rival].fights;
  // A count whose top bit is set restarts at 0 before it is bumped.
  if (static_cast<i32>(fights) < 0) fights = 0;
  fights = BumpCounter(fights);
}

// The boss leads squad 1 with its own name and abilities.
void MakeBoss(int rival) {
  // Works only after SpawnRivalTeam has filled team 1; an empty leader slot leaves the boss
  // unmade.
  const int leader = g_teams[1].members[0];
  if (leader == 0) return;
  const RivalBossRecord& boss = g_rivalBosses[rival];
  UnitRecord& u = g_units[leader];
  const std::string name = Cp932(boss.name);
  CopyBounded(u.name, sizeof u.name, name);
  u.skill1 = static_cast<i8>(boss.skill1);
  u.skill2 = static_cast<i8>(boss.skill2);
  u.weapon.effect = boss.weaponEffect;
  u.crest = boss.crest;
  u.weapon.dropTemplate = boss.dropTemplate;
}

}  // namespace

void ApplyRivalOverrides(int rival, int unitIndex, int troopType) {
  // Only troop types from kFirstOverriddenTroop onward get the rival's crest, effect and skills;
  // the offset k picks the row in each per-troop array.
  if (troopType < kFirstOverriddenTroop || troopType >= kFirstOverriddenTroop + kOverriddenTroops) return;
  if (rival < 0 || rival >= kRivalCount || unitIndex <= 0 || unitIndex >= kUnitCount) return;
  const RivalBossRecord& r = g_rivalBosses[rival];
  const int k = troopType - kFirstOverriddenTroop;
  UnitRecord& u = g_units[unitIndex];
  u.crest = r.troopCrests[k];
  u.weapon.effect = r.troopEffects[k];
  u.skill1 = static_cast<i8>(r.troopSkills[k][0]);
  u.skill2 = static_cast<i8>(r.troopSkills[k][1]);
}

void SpawnRivalTeam(int team, int count, const TroopPair* leader, const TroopPair* pairA, const TroopPair* pairB,
                    const TroopPair* pairC) {
  const int rival = g_dungeonState.floor;
  // Troops use their type as the sprite set, unlike dungeon monsters, whose set is their id + 10.
  const int first = CreateMonster(team, 0, TroopOf(*leader), leader->level, leader->type);
  if (first == 0) return;
  ApplyRivalOverrides(rival, first, leader->type);
  if (pairB == nullptr) pairB = pairA;
  if (pairC == nullptr) pairC = pairA;
  const TroopPair* kinds[3] = {pairA, pairB, pairC};
  for (int i = 1; i <= count; ++i) {
    const TroopPair* p = kinds[g_random.Mod(3)];
    const int level = g_random.Range(0, 1) + p->level;
    const int unit = CreateMonster(team, i, TroopOf(*p), level, p->type);
    if (unit != 0) ApplyRivalOverrides(rival, unit, p->type);
  }
  g_teams[team].mode = TEAM_AI;
  g_teams[team].side = kEnemySide;
}

int SpawnRivalArmy(int rival) {
  const RivalArmyRecord& a = g_rivalArmies[rival];
  ClearMonsters();
  // x and y fall in 3..5 and pick two of the follower kinds; the third is always pairs[2].
  int x = g_random.Range(3, 5);
  int y = g_random.Range(3, 5);
  SpawnRivalTeam(1, a.squadSize, &a.pairs[0], &a.pairs[2], &a.pairs[y], &a.pairs[x]);
  // Must follow the spawn of team 1, whose leader it renames.
  MakeBoss(rival);
  for (int t = 2; t <= a.squads && t < kTeamCount; ++t) {
    x = g_random.Range(3, 5);
    y = g_random.Range(3, 5);
    SpawnRivalTeam(t, a.squadSize, &a.pairs[1], &a.pairs[2], &a.pairs[y], &a.pairs[x]);
  }
  // Never below 1, as team 1 is spawned even when squads is 0.
  return a.squads > 1 ? a.squads : 1;
}

// Stops at the first missing mercenary or refused join; the team becomes a reserve on the player's
// side only when someone joined.
void FormReserveTeam(int team, int count) {
  if (team <= 0 || team >= kTeamCount) return;
  int joined = 0;
  for (int k = 0; k < count; ++k) {
    const int u = FindIdleMercenary();
    if (u == 0) break;
    RecalcUnitStats(&g_units[u], 1);
    RecomputeForce(u);
    if (AddToTeam(team, u) != 0) break;
    ++joined;
  }
  if (joined == 0) return;
  g_teams[team].mode = TEAM_RESERVE;
  g_teams[team].side = g_teams[g_playerTeam].side;
}

int SplitIntoReserveTeams(int first) {
  g_firstReserveTeam = 0;
  // The mercenaries outside the player's team, plus one: 10 active with 4 in the team gives 7.
  const int n = CountActiveMercenaries() - CountTeamMembers(g_playerTeam) + 1;
  if (n <= 0) return first;
  g_firstReserveTeam = static_cast<u8>(first);
  if (n < 6) {
    FormReserveTeam(first, n);
    return first + 1;
  }
  // An n of 7 splits into 2, 2 and 3; the answer is the next unused team number.
  FormReserveTeam(first, n / 3);
  const int k = n - n / 3;
  FormReserveTeam(first + 1, k / 2);
  FormReserveTeam(first + 2, k - k / 2);
  return first + 3;
}

int InitRankingBattle(int rival) {
  if (rival < 0 || rival >= kRivalCount) return -1;
  ResetFloorState(0, rival);
  const RivalMapRecord& arena = g_rivalMaps[rival];
  if (GenerateRankingBattleFloor(arena.seed, arena) == -1) return -1;
  DungeonState& s = g_dungeonState;
  UnitRecord& hero = g_units[kHeroUnit];
  // The hero starts on key point 0 with a random facing.
  hero.x = s.keyX[0];
  hero.y = s.keyY[0];
  hero.action = static_cast<u8>(g_random.Range(0, 7));

  const int squads = SpawnRivalArmy(rival);
  const int next = SplitIntoReserveTeams(squads + 1);
  // next - 1 is the last team made, reserves included.
  PlaceTeams(next - 1);
  PlaceAllUnits();
  UpdateMapAbilities(0, 0);
  // Clears these two views after the refresh, whatever the ranking flag holds.
  s.viewFlags &= ~(VIEW_MCIRCLE | VIEW_TREASURE);
  s.enemiesLeft = static_cast<u16>(CountOpposingUnits(g_playerTeam));
  // The whole arena starts explored, undoing the unseen marks that UpdateMapAbilities just set.
  for (MapCell& cell : g_map) cell.flags &= static_cast<u8>(~CELL_UNSEEN);
  CountFight(rival);
  // The floor clock starts kChaseLead ticks short of the first chase limit.
  s.floorTicks = g_chaseTimeLimit[0] - kChaseLead;
  return 0;
}

void ReleaseRankingBattleSprites() { ReleaseSpriteSets(); }

int LoadRankingBattleSprites() {
  // loadSet skips sets that are not empty, so the release comes first.
  ReleaseRankingBattleSprites();
  static const char kArchive[] = "data2.qz7";
  if (OpenArchive(kArchive, false) == -1) return -1;
  char path[32];
  // The arena sheet is number kArenaTileset + 1, so DG_tip05.
  std::snprintf(path, sizeof path, "Data2\\DG_tip%02d.k12", kArenaTileset + 1);
  if (LoadK12FromArchive(path, g_tileSheet, kArchive) == -1) return -1;
  auto loadSet = [&](int set, const char* format, int number) {
    if (set <= 0 || set >= kSpriteSetCount || !g_spriteSets[set].Empty()) return 0;
    std::snprintf(path, sizeof path, format, number);
    return LoadK12FromArchive(path, g_spriteSets[set], kArchive);
  };
  const int heroSet = g_units[kHeroUnit].spriteSet;
  if (loadSet(heroSet, "Data2\\chr%02d.k12", heroSet) == -1) return -1;
  for (int set = 3; set <= 8; ++set)
    if (loadSet(set, "Data2\\chr%02d.k12", set) == -1) return -1;
  // The hero not in play: set 2 when the hero uses set 1, else set 1.
  const int otherHero = heroSet == 1 ? 2 : 1;
  if (loadSet(otherHero, "Data2\\chr%02d.k12", otherHero) == -1) return -1;
  // Troop types from kFirstOverriddenTroop onward take the pictures from m26 onward.
  for (int k = 0; k < kOverriddenTroops; ++k)
    if (loadSet(kFirstOverriddenTroop + k, "Data2\\m%02d.k12", kFirstTroopPicture + k) == -1) return -1;
  CloseArchive();
  return 0;
}

// Builds the battle, loads images and sprites, starts the music, melts and fades in, then queues
// the draw and tick tasks. It answers 1 on success and -1 as soon as any step fails.
i32 EnterRankingBattleScene(i32) {
  const int rival = g_sceneHandover.floor;
  if (InitRankingBattle(rival) == -1) return -1;
  ClearMercenaryStatus();
  RecomputeTeamBattleStats();
  if (LoadDungeonImages(kArenaTileset) == -1) return -1;
  if (LoadRankingBattleSprites() == -1) return -1;
  // Rival 0 gets track 15, the others get 14.
  PlayBgm(rival == 0 ? 15 : 14, 1, 0);
  if (MeltIntoFloor() == -1) return -1;
  if (RunTransition(g_screen, kTransFadeIn, DrawDungeonScene, 50) == -1) return -1;
  g_tasks.Resume(kTaskCursor);
  ResetInput();
  g_frameInterval = kDungeonFrameInterval;
  // The help message appears only on turn 1, after sound effect 2, and input is reset once it
  // closes.
  if (g_progress.turn == 1) {
    PlaySe(2, 0);
    if (ShowMessageWindowModal(100, kRankingHelpMessage, 1, 0, 0, nullptr) == -1) return -1;
    ResetInput();
  }
  g_mainWindow.wheelCount = 0;
  if (QueueSceneTask(kTaskSceneDraw, TASK_FN(DrawDungeonScene), kPrioritySceneDraw) == -1 ||
      QueueSceneTask(kTaskSceneInput, TASK_FN(TickRankingBattleScene), kPrioritySceneInput) == -1)
    return -1;
  return 1;
}

// Each tick runs the ordinary dungeon scene's tick.
i32 TickRankingBattleScene(i32 counter) { return TickDungeonScene(counter); }
