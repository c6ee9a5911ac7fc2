// The dungeon's tile sheets and sprite sets in data2.qz7, added to the kit's entry table.
#pragma once

#include <vector>

#include "tools/datakit/kit_table.h"

std::vector<KitEntry> WithDungeonSprites(std::vector<KitEntry> entries);
