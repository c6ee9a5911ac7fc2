// A frame of the data kit as a GIF picture with the game palette (for the party page's logo).
#pragma once

#include <vector>

#include "engine/types.h"
#include "tools/datakit/kit_picture.h"

// Transparent pixels become colour 0. The picture data uses literal codes only, with a clear code
// before the code table would need wider codes, which every decoder reads.
std::vector<u8> EncodeGif(const KitFrame& frame, const KitPalette& palette);
