// Game I's opening story: the backdrop, the border drawn over the scroll, and the tall scroll of the
// story's lines that rises through the screen.
#pragma once

#include <vector>

#include "engine/types.h"

// The scroll's size: the story's lines rise through the screen over its whole height.
constexpr int kKitStoryWidth = 640;
constexpr int kKitStoryHeight = 1900;

std::vector<u8> MakeStoryPictures();
