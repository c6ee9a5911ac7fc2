// Hire offers and the units made from them.
#pragma once

#include "game/state/records.h"

// Makes unit index from the offer, with its weapon equipped and its FORCE; nothing for an index
// outside the table.
void CreateUnitFromRecruit(int index, const RecruitRecord& offer);
// Fills g_recruits[place] with a new offer; nothing for a place of 12 or more.
void GenerateRecruit(int place);
