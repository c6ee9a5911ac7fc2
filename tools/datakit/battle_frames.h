// Frames of the base picture that the battle lists, the results pages and the title cards draw:
// the survivor, knocked-out and level-up marks, the gold mark, the empty-loot notice, the title
// plates of the dungeons and the big digits of their floor numbers.
#pragma once

#include "tools/datakit/kit_picture.h"

// false when the frame is not one of these.
bool MakeBattleFrame(int number, KitFrame* out);
