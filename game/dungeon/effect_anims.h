// Effect animations that the battle plays on a unit.
#pragma once

constexpr int kAddDamageAnim = 13;     // added damage of a weapon's effect
constexpr int kResistAnim = 25;        // a status or a death resisted
constexpr int kInstantDeathAnim = 73;  // instant death
