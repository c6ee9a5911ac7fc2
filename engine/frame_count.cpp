/*
 * Defines the run-frame counter, which is zero at program start.
 */
#include "engine/frame_count.h"

u32 g_framesRun = 0;
