// The records page of the base picture (frame 230) with its icons and marks (231..238, 243, 244):
// labels beside the places where the game draws each figure.
#pragma once

#include "tools/datakit/kit_picture.h"

bool MakeRecordsFrame(int number, KitFrame* out);
