// The tools edition's rare-weapon dialog (template 111): a chosen rare weapon goes into the armoury.
// Only the tools edition is built with it (game/base/CMakeLists.txt).
#pragma once

#include "engine/types.h"
#include "game/state/records.h"

constexpr int kRareWeaponRows = 20;

// One row of the fixed rare-weapon table; the name is UTF-8 in the source.
struct RareWeaponRow {
  const char* name;
  u8 kind;
  u8 attack;
  u8 hit;
  u8 effect;
  i8 power;
  u16 price;
};

extern const RareWeaponRow g_rareWeapons[kRareWeaponRows];
// How many rows of the table the dialog lists; set to 20 before it opens.
extern u8 g_rareWeaponCount;

// Runs the dialog modally: 2 when it ends (cancel, the close box, or a full armoury), -1 when the
// program is to quit.
int ShowRareWeaponDialog();
// The weapon of a table row: the maker's stamp "GILDANE" and a new unique id.
void BuildRareWeapon(const RareWeaponRow& row, WeaponRecord* weapon);
