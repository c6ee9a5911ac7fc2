// The dungeon's controls, the picture of help message 3 that F1 shows over a floor: the keys and
// clicks of the floor, laid out to fit the message window.
#pragma once

#include "tools/datakit/kit_picture.h"
#include "tools/datakit/scene_pictures.h"

KitFrame DungeonControlsFrame(KitGame game);
