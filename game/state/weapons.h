// Making weapons from templates, their magic effects, and equipping them.
#pragma once

#include "game/state/records.h"

// A random magic effect 1..23 that suits the weapon kind.
int PickRandomEffect(int kind);
// A random power for the effect; 0 for an effect without power.
int RollEffectPower(int effect);
// Equips a copy of the weapon, hands the previous one back through oldWeapon when given, and
// recalculates the unit. Nothing for a null unit or weapon.
void EquipWeapon(UnitRecord* unit, const WeaponRecord* weapon, WeaponRecord* oldWeapon);
// A new weapon of the template; randomise adds a random attack bonus and a chance of an effect,
// noRandomEffect keeps a template's random effect away.
void CreateWeapon(WeaponRecord* out, int weaponTemplate, int randomise, int noRandomEffect);
