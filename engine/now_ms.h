// The system's millisecond clock: an unsigned 32-bit count that wraps.
#pragma once

#include "engine/types.h"
#include "platform/clock.h"

inline u32 GetNowMs() { return plat::NowMs(); }
