// Experience that the attacker earns in battle for a kill or a hit.
#pragma once

#include "game/state/records.h"

int CalcKillExperience(const UnitRecord& attacker, const UnitRecord& defender);
int CalcHitExperience(const UnitRecord& attacker, const UnitRecord& defender);
