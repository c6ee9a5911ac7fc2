// The dungeon scene's pictures (DG): the HUD background, the unit shadows, the member portraits, the
// info panel's pictures, the stage-clear banner, the order button and labels, the white screen's
// text, the treasures, the notice icons, the closing pictures and the first-visit help; and the help
// image (DG_text) with the crest, skill and weapon-effect strips of the skill panel.
#pragma once

#include <vector>

#include "engine/types.h"

std::vector<u8> MakeDungeonSheet();
std::vector<u8> MakeDungeonHelpIcons();
