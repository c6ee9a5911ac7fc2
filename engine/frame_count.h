// The number of frames actually run (task-list runs) since start-up.
#pragma once

#include "engine/types.h"

extern u32 g_framesRun;
