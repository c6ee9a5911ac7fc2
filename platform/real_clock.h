// The system's own millisecond clock and sleep, used by the backends that run in real time.
#pragma once

#include <cstdint>

namespace plat {

// Milliseconds of a monotonic clock, truncated to 32 bits (wraps after about 49.7 days).
std::uint32_t RealNowMs();
void RealSleepMs(std::uint32_t ms);

}  // namespace plat
