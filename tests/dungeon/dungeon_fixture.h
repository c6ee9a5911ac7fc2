// Shared set-up of the dungeon tests: a new company with its hero (from the starting floor-treasure
// rows), a fixed random sequence, and helpers over the map.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "engine/random.h"
#include "game/state/dungeon_records.h"
#include "game/state/new_game.h"
#include "game/state/records.h"
#include "game/state/teams.h"
#include "tests/dungeon/floor_treasure_rows.h"

class DungeonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RestoreFloorTreasures();
    ResetGameState(0);
    CreateHero("HERO", 0);
    g_random.Reseed(1, 0);
  }

  static MapCell& Cell(int x, int y) { return g_map[y * kMapSize + x]; }

  static void ClearMap() { std::fill(std::begin(g_map), std::end(g_map), MapCell{}); }

  // A plain floor of level 0 over the whole map but its rim.
  static void FloorEverywhere() {
    ClearMap();
    for (int y = 1; y < kMapSize - 1; ++y)
      for (int x = 1; x < kMapSize - 1; ++x) Cell(x, y).terrain = 1;
  }

  // A named unit in slot index, standing at (x, y), in no team.
  static UnitRecord& MakeUnit(int index, int x, int y) {
    UnitRecord& u = g_units[index];
    std::memset(&u, 0, sizeof u);
    std::strcpy(u.name, "unit");
    u.team = -1;
    u.hp = 200;
    u.x = static_cast<i16>(x);
    u.y = static_cast<i16>(y);
    return u;
  }

  // A team of the given side led by leader, with the other members after it.
  static void MakeTeam(int team, int side, std::initializer_list<int> members) {
    g_teams[team].side = static_cast<u8>(side);
    for (int m : members) AddToTeam(team, m);
  }
};
