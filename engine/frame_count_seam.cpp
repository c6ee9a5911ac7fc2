// Stand-in until the frame loop defines the frame counter.
#include "engine/frame_count.h"

u32 g_framesRun = 0;
