/*
 * Holds the shared error flags, which start with no failure recorded.
 */
#include "engine/mem_fail.h"

std::atomic<u32> g_memFail{0};
