#pragma once

#include <cstdint>

namespace plat {

// Millisecond clock; wraps at 2^32. In script mode the clock is virtual and only sleeping advances it.
std::uint32_t NowMs();
void SleepMs(std::uint32_t ms);
// Seconds since the epoch, for seeding.
std::uint32_t CalendarSeconds();

}  // namespace plat
