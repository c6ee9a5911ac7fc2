#pragma once

#include "engine/types.h"

// One scratch counter shared by the screen transitions and the scenes that count frames between
// them; any user may overwrite it.
extern i32 g_sceneCounter;
