// The dungeon's six tile sheets (DG_tip01..06): floor tiles with their sides, slopes, the two gate
// blocks, the rim pieces on the floor's edges and the pillars, each frame 128 x 160 with the cell's
// top diamond centred at (64, 72).
#pragma once

#include <vector>

#include "engine/types.h"

std::vector<u8> MakeTileSheet(int tileset);

template <int Tileset>
std::vector<u8> MakeTiles() {
  return MakeTileSheet(Tileset);
}
