/*
 * Implements the shared generator over a state kept per thread, while its seed and draw count are
 * atomics in the object.
 */
#include "engine/random.h"

#include <cstdlib>

#include "platform/clock.h"

namespace {

thread_local u32 t_state = 1;

i32 DrawRaw() {
  // The u32 arithmetic wraps modulo 2^32. From state 1, the next state is 2745024, which yields
  // 41.
  t_state = t_state * 214013u + 2531011u;
  return static_cast<i32>((t_state >> 16) & 0x7FFF);
}

}  // namespace

Random g_random;

Random::Random() { Seed(); }

void Random::Seed() { Reseed(plat::CalendarSeconds(), 0); }

void Random::Reseed(u32 seed, u32 draws) {
  seed_ = seed;
  t_state = seed;
  // The skipped draws are replayed without counting them; the count is then set directly.
  for (u32 i = 0; i < draws; ++i) DrawRaw();
  draws_ = draws;
}

i32 Random::Next() {
  draws_.fetch_add(1);
  return DrawRaw();
}

i32 Random::Mod(i32 n) {
  if (n == 0) return 0;
  // The absolute value is taken in i64, so INT32_MIN does not overflow.
  const i64 m = n < 0 ? -static_cast<i64>(n) : n;
  return static_cast<i32>(Next() % m);
}

i32 Random::Range(i32 a, i32 b) {
  const i32 low = a < b ? a : b;
  const i64 span = a < b ? static_cast<i64>(b) - a : static_cast<i64>(a) - b;
  // A span beyond the generator's reach cannot arise in the game's ranges; clamp to stay defined.
  const i32 mod = span + 1 > 0x7FFFFFFF ? 0x7FFFFFFF : static_cast<i32>(span + 1);
  // For example, Range(5, 3) gives low 3 and Mod(3), so a value from 3 to 5.
  return low + Mod(mod);
}
