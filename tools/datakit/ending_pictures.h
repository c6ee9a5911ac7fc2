// Game II's ending pictures: the frame drawn over everything, the background, the last picture and
// the tall staff roll.
#pragma once

#include <vector>

#include "engine/types.h"

// The staff roll's height: taller than the screen, as the roll scrolls it through.
constexpr int kKitStaffRollHeight = 1560;

std::vector<u8> MakeEndingPictures();
