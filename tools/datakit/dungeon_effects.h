// The effect sheet of the dungeon view: shots passing over cells, hit flashes, the force-up aura, the
// blind marker and the eight-frame animations of magic, status and traps. Frames are 128 x 96 and
// drawn where a unit's sprite is drawn (its body around (64, 56)).
#pragma once

#include <vector>

#include "engine/types.h"

std::vector<u8> MakeEffectSheet();
