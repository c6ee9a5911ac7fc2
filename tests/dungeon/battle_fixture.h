// Set-up of the battle tests: a flat floor, units put on it in teams, the floor state of a cave
// floor, and the raw values the shared generator will give.
#pragma once

#include <cstring>
#include <vector>

#include "game/state/dungeon_records.h"
#include "game/dungeon/map_probes.h"
#include "game/dungeon/sound_cues.h"
#include "game/state/unit_stats.h"
#include "platform/fake/fake_platform.h"
#include "tests/dungeon/dungeon_fixture.h"
#include "tests/shell/fake_screen.h"

class BattleTest : public DungeonTest {
 protected:
  void SetUp() override {
    DungeonTest::SetUp();
    FloorEverywhere();
    std::memset(&g_units[2], 0, sizeof(UnitRecord) * (kUnitCount - 2));
    std::memset(&g_teams[1], 0, sizeof(TeamRecord) * (kTeamCount - 1));
    g_dungeonState = DungeonState{};
    g_dungeonState.dungeon = 3;
    g_dungeonState.floor = 2;
    g_teams[g_playerTeam].side = 0;
    g_units[kHeroUnit].state = UNIT_GOOD;
    Place(kHeroUnit, 60, 60);
    ResetSoundCues();
  }

  // A fallen hero plays its sequence: it waits on the fake clock and draws into a fake screen.
  plat::FakePlatform platform;
  FakeScreen screen{platform};

  // Puts a unit on its cell at (x, y).
  static void Place(int index, int x, int y) {
    UnitRecord& u = g_units[index];
    LeaveCell(index);
    u.x = static_cast<i16>(x);
    u.y = static_cast<i16>(y);
    EnterCell(index);
    u.height = Cell(x, y).height;
  }

  // A named unit with these totals (and base stats) standing at (x, y) in team (-1: none); a team
  // other than the player's takes side 2.
  static UnitRecord& Fighter(int index, int x, int y, int team, u16 attack = 50, u16 defence = 20, u16 speed = 10,
                             u16 hit = 70) {
    if (g_units[index].name[0] != 0) {  // made again: off its old cell and out of its team
      LeaveCell(index);
      RemoveFromTeam(index);
    }
    UnitRecord& u = MakeUnit(index, x, y);
    u.baseAttack = u.totalAttack = attack;
    u.baseDefence = u.totalDefence = defence;
    u.baseSpeed = u.totalSpeed = speed;
    u.totalHit = hit;
    u.weapon.hit = static_cast<u8>(hit);
    u.unitClass = CLASS_WARRIOR;
    if (team >= 0) {
      if (team != g_playerTeam) g_teams[team].side = 2;
      if (team != g_playerTeam && g_teams[team].mode == 0) g_teams[team].mode = TEAM_AI;
      AddToTeam(team, index);
    }
    Place(index, x, y);
    return u;
  }

  // The next n raw values (0..32767) the generator gives after Reseed(seed, 0).
  static std::vector<int> RawValues(u32 seed, int n) {
    std::vector<int> values;
    u32 state = seed;
    for (int i = 0; i < n; ++i) {
      state = state * 214013u + 2531011u;
      values.push_back(static_cast<int>((state >> 16) & 0x7FFF));
    }
    return values;
  }

  // The first seed from 1 on whose first n raw values pass the test.
  template <typename Test>
  static u32 SeedWhose(int n, Test test) {
    for (u32 seed = 1;; ++seed)
      if (test(RawValues(seed, n))) return seed;
  }

  // The first seed from 1 on whose first raw value passes the test.
  template <typename Test>
  static u32 SeedWhoseFirstValue(Test test) {
    return SeedWhose(1, [&test](const std::vector<int>& v) { return test(v[0]); });
  }
};
