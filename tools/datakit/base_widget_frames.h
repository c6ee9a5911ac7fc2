// Frames of the base picture (mati) that the list rows, tooltips and help bar draw with: icons,
// markers, crests, labels. The base picture's maker asks here first for every frame.
#pragma once

#include "tools/datakit/kit_picture.h"

// Draws frame `number` of the base picture into *out and answers true when it is one of these.
bool MakeBaseWidgetFrame(int number, KitFrame* out);
