// The level cap: a unit whose level byte reaches it is FORCE MAX and gains no more experience.
#pragma once

#include "engine/types.h"
#include "game/state/records.h"

#if KESTREL_GAME == 1
constexpr u8 kForceMaxLevel = 50;
#else
constexpr u8 kForceMaxLevel = 90;
#endif

inline bool IsForceMax(const UnitRecord& unit) { return unit.level >= kForceMaxLevel; }
