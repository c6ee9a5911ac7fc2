// Game I's opening story (story.k12): frame 0 the night sea behind the story, frame 1 the rules
// along the edges of the roll, frame 2 the tall roll of the story's lines that rises through the
// screen.
#pragma once

#include <vector>

#include "engine/types.h"

// The roll's size. The game skips the story by putting its line counter at 1440, which is the
// roll's height plus the 472 rows it shows through: a skip ends the roll on the next frame.
constexpr int kKitStoryWidth = 640;
constexpr int kKitStoryHeight = 968;

std::vector<u8> MakeStoryPictures();
