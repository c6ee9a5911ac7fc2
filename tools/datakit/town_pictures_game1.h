// Game I's base pictures: the base sheet (mati) with the map of the three dungeons, the lock mark of
// the commands still locked, the tutorial pages and the records page's dungeon blocks; and the help
// bank (mati_help) with the notices of the turns in which locked commands open.
#pragma once

#include <vector>

#include "engine/types.h"

std::vector<u8> MakeBasePictureGameOne();
std::vector<u8> MakeBaseHelpPicturesGameOne();
