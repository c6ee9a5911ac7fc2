// Game I's ending pictures: the frame, the five pages with their captions, the night sea behind the
// staff roll, the title that scrolls up ahead of it, the last picture and the tall staff roll.
#pragma once

#include <vector>

#include "engine/types.h"

// The staff roll's height: taller than the screen, as the roll scrolls it through.
constexpr int kKitGameOneStaffRollHeight = 1500;

std::vector<u8> MakeGameOneEndingPictures();
