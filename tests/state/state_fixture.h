// A fresh company for every test: records cleared, a new game in slot 0, a fixed random sequence.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <string_view>

#include "engine/random.h"
#include "engine/strings.h"
#include "game/state/field_text.h"
#include "game/state/new_game.h"
#include "game/state/records.h"

class StateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    static const std::string processStamp(FieldText(g_stamp));
    CopyBounded(g_stamp, sizeof g_stamp, processStamp);
    std::memset(g_recruits, 0, sizeof g_recruits);
    std::memset(g_shopWeapons, 0, sizeof g_shopWeapons);
    ResetGameState(0);
    g_random.Reseed(1, 0);
  }

  // A named unit in slot index with the given base stats and no weapon.
  static UnitRecord& MakeUnit(int index, u16 attack, u16 defence, u16 speed) {
    UnitRecord& unit = g_units[index];
    std::memset(&unit, 0, sizeof unit);
    std::strcpy(unit.name, "unit");
    unit.team = -1;
    unit.hp = 200;
    unit.baseAttack = attack;
    unit.baseDefence = defence;
    unit.baseSpeed = speed;
    return unit;
  }
};

