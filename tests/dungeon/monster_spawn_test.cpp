// Monsters made from their templates, the teams of a floor, knocking them out.
#include "game/dungeon/monster_spawn.h"

#include <cstdio>

#include "engine/archive.h"
#include "engine/ck12.h"
#include "engine/paths.h"
#include "game/dungeon/floor_tables.h"
#include "game/state/unit_slots.h"
#include "platform/fake/fake_platform.h"
#include "tests/dungeon/battle_fixture.h"
#include "tests/engine/archive_builder.h"

namespace {

using MonsterSpawnTest = BattleTest;

// Golem as leader in slot 0 with fourth argument 0: its template defence of 14 comes out as 28,
// and it takes the first of its two personality codes. The unit lands at kFirstSpawnedUnit and in
// team 3's first place.
TEST_F(MonsterSpawnTest, CreateMonsterCopiesTheTemplate) {
  const MonsterTemplate& golem = g_monsterTemplates[1];  // defence 14, tactics 0x87 / 0x81
  const int leader = CreateMonster(3, 0, &golem, 0, 11);
  ASSERT_EQ(leader, kFirstSpawnedUnit);
  const UnitRecord& u = g_units[leader];
  EXPECT_EQ(u.unitClass, CLASS_MONSTER);
  EXPECT_EQ(u.personality, 0x87);
  EXPECT_EQ(u.baseAttack, 30);
  EXPECT_EQ(u.baseDefence, 28);
  EXPECT_EQ(u.baseSpeed, 1);
  EXPECT_EQ(u.weapon.hit, 60);
  EXPECT_EQ(u.weapon.effect, 17);
  EXPECT_EQ(u.weapon.dropTemplate, 15);
  EXPECT_EQ(u.crest, 9);
  EXPECT_EQ(u.spriteSet, 11);
  EXPECT_EQ(u.totalDefence, 28);
  EXPECT_EQ(u.totalHit, 60);
  EXPECT_EQ(u.team, 3);
  EXPECT_EQ(g_teams[3].members[0], leader);

  // The same template in slot 1 with fourth argument 10 takes the second personality code and
  // double the leader's figures: defence 56 against 28, attack 60 against 30.
  const int follower = CreateMonster(3, 1, &golem, 10, 11);
  EXPECT_EQ(g_units[follower].personality, 0x81);
  EXPECT_EQ(g_units[follower].baseDefence, 56);
  EXPECT_EQ(g_units[follower].baseAttack, 60);

  // The steps in the comment would take defence 400 to 2400, but the expected 1000 shows the
  // result is held at that value.
  const int strong = CreateMonster(3, 2, &g_monsterTemplates[43], 20, 53);  // defence 400: 800, then 2400
  EXPECT_EQ(g_units[strong].baseDefence, 1000);
  EXPECT_EQ(g_units[strong].baseAttack, 900);

  // A return of 0 means no unit was made, both for template 0 and for no template at all.
  EXPECT_EQ(CreateMonster(3, 3, &g_monsterTemplates[0], 0, 10), 0);
  EXPECT_EQ(CreateMonster(3, 3, nullptr, 0, 10), 0);
}

TEST_F(MonsterSpawnTest, SpawnedIndicesFitTheMapCell) {
  // Naming every slot up to 254 leaves 255 as the only free index.
  for (int i = kFirstSpawnedUnit; i <= 254; ++i) std::strcpy(g_units[i].name, "x");
  const int last = CreateMonster(4, 0, &g_monsterTemplates[2], 0, 12);
  EXPECT_EQ(last, 255);
  // With 255 taken, the next call returns 0 and leaves index 256 unnamed.
  EXPECT_EQ(CreateMonster(4, 1, &g_monsterTemplates[2], 0, 12), 0);
  EXPECT_FALSE(IsNamed(g_units[256]));
}

TEST_F(MonsterSpawnTest, AMonsterWithoutATeamPlaceIsNotKept) {
  for (int k = 0; k < kTeamMembers; ++k) ASSERT_NE(CreateMonster(5, k, &g_monsterTemplates[2], 0, 12), 0);
  // Slot 16 is past the places the loop filled. The call returns 0, and the unit it would have
  // taken stays unnamed, so no half-made unit is left behind.
  EXPECT_EQ(CreateMonster(5, 16, &g_monsterTemplates[2], 0, 12), 0);
  EXPECT_FALSE(IsNamed(g_units[kFirstSpawnedUnit + 16]));
}

TEST_F(MonsterSpawnTest, ALeaderThatCannotBeMadeLeavesItsTeamEmpty) {
  const SpawnPair none{0, 0};
  const SpawnPair goblin{36, 1};
  // Counting draws before the call shows that a leader that cannot be made ends the group before
  // any random number is drawn.
  const u32 before = g_random.draws();
  SpawnGroup(2, 5, &none, &goblin, nullptr, nullptr);
  EXPECT_EQ(g_teams[2].members[0], 0);
  EXPECT_EQ(g_teams[2].mode, 0);
  EXPECT_EQ(g_random.draws(), before);

  // With size 3 the team holds the leader plus three followers. Each follower takes personality
  // 0x05 and a level of 1 or 2.
  SpawnGroup(2, 3, &goblin, &goblin, nullptr, nullptr);
  EXPECT_EQ(g_teams[2].mode, TEAM_AI);
  EXPECT_EQ(g_teams[2].side, 2);
  EXPECT_EQ(CountTeamMembers(2), 4);
  for (int slot = 1; slot < 4; ++slot) {
    const UnitRecord& f = g_units[g_teams[2].members[slot]];
    EXPECT_EQ(f.personality, 0x05);
    EXPECT_GE(f.level, 1);
    EXPECT_LE(f.level, 2);
  }
}

TEST_F(MonsterSpawnTest, FloorTeamsAndFollowerCounts) {
  struct Case {
    int floor;
    int size;
  };
  for (const Case c : {Case{2, 7}, Case{0, 5}, Case{19, 4}}) {
    // Twenty seeds per floor. Team 1 always holds exactly 1 + size, while each later team has
    // between size - 2 (not below 0) and size followers. For floor 19, with size 4, that is 2 to
    // 4.
    for (u32 seed = 1; seed <= 20; ++seed) {
      g_random.Reseed(seed, 0);
      const SpawnEntry& e = g_spawnTable[3][c.floor];
      const int teams = SpawnFloorMonsters(3, c.floor);
      ASSERT_EQ(teams, 1 + e.extraGroups);
      EXPECT_EQ(CountTeamMembers(1), 1 + c.size);
      // A unit's sprite set is its monster number plus 10, so team 1's leader comes from the
      // entry's first pair.
      EXPECT_EQ(g_units[g_teams[1].members[0]].spriteSet, e.pairs[0].monster + 10);
      for (int t = 2; t <= teams; ++t) {
        const int followers = CountTeamMembers(t) - 1;
        EXPECT_GE(followers, std::max(0, c.size - 2)) << c.floor << " team " << t;
        EXPECT_LE(followers, c.size);
        // Leaders of the later teams come from pair 1 or pair 4 of the entry.
        const int leaderMonster = g_units[g_teams[t].members[0]].spriteSet - 10;
        EXPECT_TRUE(leaderMonster == e.pairs[1].monster || leaderMonster == e.pairs[4].monster);
      }
      for (int t = teams + 1; t < kTeamCount; ++t) EXPECT_EQ(g_teams[t].members[0], 0);
    }
  }
}

TEST_F(MonsterSpawnTest, SpawningClearsThePreviousFloor) {
  SpawnFloorMonsters(3, 21);
  const int many = CountTeamMembers(1);
  // Spawning floor 23 after floor 21 leaves team 1 smaller, and every named spawned unit belongs
  // to teams 1 to 4, so nothing from the earlier floor survives.
  SpawnFloorMonsters(3, 23);
  EXPECT_LT(CountTeamMembers(1), many);
  for (int i = kFirstSpawnedUnit; i < kUnitCount; ++i) {
    if (!IsNamed(g_units[i])) continue;
    EXPECT_GE(g_units[i].team, 1);
    EXPECT_LE(g_units[i].team, 4);
  }
}

TEST_F(MonsterSpawnTest, KillAllMonstersSkipsUnitsAlreadyDown) {
  SpawnFloorMonsters(3, 0);
  UnitRecord& down = g_units[g_teams[2].members[1]];
  down.hp = 0;
  down.state = UNIT_DOWN;
  down.statusTimer = 2;
  UnitRecord& gone = g_units[g_teams[2].members[2]];
  gone.state = UNIT_ESCAPED;
  gone.hp = 0;
  // Units already down or escaped keep their state and timers. The boss goes to 0 HP, UNIT_DOWN
  // and a timer of 4, and the hero is left alone.
  KillAllMonsters();
  EXPECT_EQ(down.statusTimer, 2);
  EXPECT_EQ(gone.state, UNIT_ESCAPED);
  EXPECT_EQ(gone.statusTimer, 0);
  const UnitRecord& boss = g_units[g_teams[1].members[0]];
  EXPECT_EQ(boss.hp, 0);
  EXPECT_EQ(boss.state, UNIT_DOWN);
  EXPECT_EQ(boss.statusTimer, 4);
  EXPECT_EQ(g_units[kHeroUnit].state, UNIT_GOOD);
}

TEST_F(MonsterSpawnTest, MonsterSheetsLoadOncePerMonster) {
  plat::FakePlatform fake;
  TempFolder folder("kestrel_monsters");
  // The program folder is swapped for the temporary one and restored at the end, so later tests
  // read their own data.
  const std::string programFolder = g_programFolder;
  g_programFolder = folder.path().string() + "/";
  // Cave floor 0: monsters 44, 14, 1, 2, 3 and 29.
  std::vector<TestEntry> entries;
  for (const int m : {44, 14, 1, 2, 3, 29}) {
    char path[24];
    // The sheet for monster m is stored as Data2\mNN.k12 inside data2.qz7 and is loaded into
    // sprite set m + 10.
    std::snprintf(path, sizeof path, "Data2\\m%02d.k12", m);
    const std::vector<u8> picture = BuildK12({TestFrame{1, 1, {m}, 0}});
    entries.push_back({path, std::string(picture.begin(), picture.end()), 1});
  }
  WriteBytes(folder.path() / "data2.qz7", ArchiveBytes(BuildTestArchive(entries)));
  // Every set is freed first, so a non-empty set after the call can only come from this load.
  for (CK12& set : g_spriteSets) set.Free();
  // A sheet already loaded is kept.
  const std::vector<u8> two = BuildK12({TestFrame{1, 1, {1}, 0}, TestFrame{1, 1, {2}, 0}});
  // Set 54 belongs to monster 44. Because it holds two frames, it shows that the load keeps a
  // sheet already present rather than reading the one-frame copy.
  g_spriteSets[54].Load(MallocCopy(two), static_cast<u32>(two.size()));

  // Sets 24, 11, 12, 13 and 39 each get one frame, set 10 stays empty, and the archive is closed
  // again after loading.
  EXPECT_EQ(LoadMonsterGraphics(7, 0), 0);  // the dungeon is taken as 3 at most
  for (const int m : {14, 1, 2, 3, 29}) EXPECT_EQ(g_spriteSets[m + 10].FrameCount(), 1) << m;
  EXPECT_EQ(g_spriteSets[54].FrameCount(), 2);
  EXPECT_TRUE(g_spriteSets[10].Empty());
  EXPECT_FALSE(g_archive.IsOpen());

  // A floor whose monster has no sheet in the archive makes the call return -1.
  EXPECT_EQ(LoadMonsterGraphics(3, 1), -1);  // floor 1 needs monster 7, which is missing
  for (CK12& set : g_spriteSets) set.Free();
  g_programFolder = programFolder;
}

}  // namespace
