// The base's pictures: the base sheet (mati) with its background, header overlays, list frames,
// banners, phase indicators, buttons, command labels and list titles, and the base's numbered
// message pictures (mati_mboxT).
#pragma once

#include <vector>

#include "engine/types.h"
#include "tools/datakit/kit_picture.h"

// One frame of the base sheet: the list widgets' maker first, then the base's own, else a numbered box.
KitFrame MakeBaseFrame(int number);
std::vector<u8> MakeBasePicture();
std::vector<u8> MakeBaseMessagePictures();
