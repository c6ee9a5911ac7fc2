/*
 * Holds the storage of the shared frame counter, which is zero at start-up.
 */
#include "engine/scene_counter.h"

i32 g_sceneCounter = 0;
