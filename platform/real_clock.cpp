/*
 * Implements the real-time clock on std::chrono's steady clock, and sleep as a sleep of the
 * calling thread.
 */
#include "platform/real_clock.h"

#include <chrono>
#include <thread>

namespace plat {

std::uint32_t RealNowMs() {
  const auto since = std::chrono::steady_clock::now().time_since_epoch();
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(since).count();
  // Going through 64 bits keeps only the low 32 bits, so the value wraps instead of saturating.
  return static_cast<std::uint32_t>(static_cast<std::uint64_t>(ms));
}

void RealSleepMs(std::uint32_t ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

}  // namespace plat
