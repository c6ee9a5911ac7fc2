#pragma once

#include <cstdint>
#include <vector>

#include "platform/window.h"

namespace plat {

// An uncompressed 8-bit bitmap file: 1078-byte header with 256 colour entries, rows bottom-up,
// each `pitch` bytes. `pixels` are top-down rows.
std::vector<std::uint8_t> EncodeBmp8(const std::uint8_t* pixels, int width, int height, int pitch,
                                     const Rgb* palette);

}  // namespace plat
