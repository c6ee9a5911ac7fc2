#pragma once

#include <atomic>

#include "engine/types.h"

// Error flags: bit 0 is set when an allocation failed. The frame loop shows the out-of-memory text
// when a failure reaches it with this bit set.
extern std::atomic<u32> g_memFail;

constexpr u32 kMemFailAlloc = 1;

inline void NoteAllocFailure() { g_memFail.fetch_or(kMemFailAlloc); }
