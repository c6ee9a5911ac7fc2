/*
 * Fills the spawned unit slots with monsters and their teams. CreateMonster takes a free slot,
 * copies a template's stats, scales them by level and adds the unit to a team. SpawnGroup makes a
 * leader and then its followers. SpawnFloorMonsters clears the old spawns and builds one group per
 * team from a row of g_spawnTable. A monster's sprite set is its template id + 10, which
 * LoadMonsterGraphics fills from the archive.
 */
#include "game/dungeon/monster_spawn.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "engine/archive.h"
#include "engine/ck12.h"
#include "engine/random.h"
#include "game/state/company_counts.h"
#include "game/state/field_text.h"
#include "game/state/teams.h"
#include "game/state/unit_slots.h"
#include "game/state/unit_stats.h"

namespace {

constexpr int kMaxMonsterStat = 1000;

// Integer scaling of 10% per level, capped at 1000: 80 at level 3 is 80 + 24 = 104.
u16 Levelled(int value, int level) { return static_cast<u16>(std::clamp(value + value * level / 10, 0, kMaxMonsterStat)); }

// An id beyond the table gives null, which CreateMonster refuses.
const MonsterTemplate* TemplateOf(const SpawnPair& pair) {
  return pair.monster < kMonsterTemplateCount ? &g_monsterTemplates[pair.monster] : nullptr;
}

}  // namespace

int CreateMonster(int team, int followerIndex, const MonsterTemplate* monster, int level, int spriteSet) {
  if (monster == nullptr || monster->name[0] == 0) return 0;
  const int i = FindFreeUnitSlot(kFirstSpawnedUnit, kLastSpawnedOnMap);
  if (i < 0) return 0;
  InitUnitSlot(i);
  UnitRecord& u = g_units[i];
  CopyField(u.name, monster->name);
  u.unitClass = CLASS_MONSTER;
  u.personality = followerIndex == 0 ? monster->leaderTactic : monster->followerTactic;
  u.baseAttack = monster->attack;
  // Doubled before level scaling: defence 30 becomes 60, then 90 at level 5.
  u.baseDefence = static_cast<u16>(2 * monster->defence);
  u.baseSpeed = monster->speed;
  u.arrowAvoid = monster->arrowAvoid;
  u.attackType = monster->attackType;
  u.skill1 = static_cast<i8>(monster->skill1);
  u.skill2 = static_cast<i8>(monster->skill2);
  u.crest = monster->crest;
  u.level = static_cast<u8>(level);
  u.weapon.hit = monster->hit;
  u.weapon.effect = monster->weaponEffect;
  u.weapon.dropTemplate = monster->dropTemplate;
  u.spriteSet = static_cast<u8>(spriteSet);
  if (level != 0) {
    u.baseAttack = Levelled(u.baseAttack, level);
    u.baseDefence = Levelled(u.baseDefence, level);
    u.baseSpeed = Levelled(u.baseSpeed, level);
  }
  RecalcUnitStats(&u, 1);
  RecomputeForce(i);
  // A unit that finds no place in its team would stand nowhere: it is not kept.
  if (AddToTeam(team, i) != 0) {
    // The slot is zeroed, so no half-made unit is left behind.
    std::memset(&u, 0, sizeof u);
    return 0;
  }
  return i;
}

void SpawnGroup(int team, int followers, const SpawnPair* leader, const SpawnPair* pairA, const SpawnPair* pairB,
                const SpawnPair* pairC) {
  // Without a leader the whole group is skipped and the team keeps its mode and side.
  if (CreateMonster(team, 0, TemplateOf(*leader), leader->level, leader->monster + 10) == 0) return;
  if (pairB == nullptr) pairB = pairA;
  if (pairC == nullptr) pairC = pairA;
  const SpawnPair* kinds[3] = {pairA, pairB, pairC};
  for (int k = 1; k <= followers; ++k) {
    const SpawnPair* p = kinds[g_random.Mod(3)];
    const int level = p->level + g_random.Range(0, 1);
    CreateMonster(team, k, TemplateOf(*p), level, p->monster + 10);
  }
  g_teams[team].mode = TEAM_AI;
  g_teams[team].side = kEnemySide;
}

int SpawnFloorMonsters(int dungeon, int floor) {
  ClearMonsters();
  const SpawnEntry& e = g_spawnTable[dungeon][floor];
  const SpawnPair* p = e.pairs;
  const int size = e.groupSize;
  // Team 1 draws every follower from p[2].
  SpawnGroup(1, size, &p[0], &p[2], nullptr, nullptr);
  int team = 1;
  for (int n = 0; n < e.extraGroups && team + 1 < kTeamCount; ++n) {
    ++team;
    const int r = g_random.Mod(100);
    const int k = g_random.Range(4, 5);
    // Between size - 2 (not below 0) and size followers: size 3 gives 1 to 3.
    const int followers = g_random.Range(std::max(0, size - 2), size);
    // The leader comes from p[4] when r is below 30, else from p[1]; the third follower kind is
    // p[4] or p[5].
    SpawnGroup(team, followers, r < 30 ? &p[4] : &p[1], &p[2], &p[3], &p[k]);
  }
  // Teams 1..team were filled, so the last team number is also their count.
  return team;
}

void ClearMonsters() {
  // Team 0 and the units before kFirstSpawnedUnit are kept.
  std::memset(&g_units[kFirstSpawnedUnit], 0, sizeof(UnitRecord) * (kUnitCount - kFirstSpawnedUnit));
  std::memset(&g_teams[1], 0, sizeof(TeamRecord) * (kTeamCount - 1));
}

void KillAllMonsters() {
  for (int i = kFirstSpawnedUnit; i < kUnitCount; ++i) {
    UnitRecord& u = g_units[i];
    if (!IsNamed(u) || u.unitClass != CLASS_MONSTER || u.state == UNIT_ESCAPED || u.state == UNIT_DOWN) continue;
    u.hp = 0;
    u.state = UNIT_DOWN;
    u.statusTimer = 4;
  }
}

int LoadMonsterGraphics(int dungeon, int floor) {
  dungeon = std::min(dungeon, kDungeonCount - 1);
  for (const SpawnPair& pair : g_spawnTable[dungeon][floor].pairs) {
    const int m = pair.monster;
    if (m == 0 || m + 10 >= kSpriteSetCount || !g_spriteSets[m + 10].Empty()) continue;
    char path[24];
    std::snprintf(path, sizeof path, "Data2\\m%02d.k12", m);
    // Stops at the first failure; sheets loaded before it stay loaded.
    if (LoadK12FromArchive(path, g_spriteSets[m + 10], "data2.qz7") == -1) return -1;
  }
  return 0;
}
