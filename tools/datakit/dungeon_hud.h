// The dungeon scene's pictures (DG): the HUD background, the unit shadows, the member portraits, the
// info panel's pictures, the stage-clear banner, the order button and labels, the treasures, the
// notice icons, the title cards, the closing pictures of each game and the first-visit help; and
// the help image (DG_text) with the crest, skill and weapon-effect strips of the skill panel.
#pragma once

#include <vector>

#include "engine/types.h"
#include "tools/datakit/scene_pictures.h"

std::vector<u8> MakeDungeonSheet(KitGame game);
template <int Game>
std::vector<u8> MakeDungeonSheetOf() {
  return MakeDungeonSheet(static_cast<KitGame>(Game));
}
std::vector<u8> MakeDungeonHelpIcons();
