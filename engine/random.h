// The one shared random generator: the classic linear congruential generator
// (state = state * 214013 + 2531011, value = (state >> 16) & 0x7FFF), written here so that a seed
// gives the same sequence on every machine.
//
// The generator state belongs to the calling thread, as the C library's does: the UI thread's
// sequence is the game's; a worker thread's draws come from its own sequence, which starts as if
// seeded with 1. The draw count is shared and may be touched from any thread.
#pragma once

#include <atomic>

#include "engine/types.h"

class Random {
 public:
  Random();  // seeds from the calendar time

  void Seed();                     // from the calendar time; draws := 0
  void Reseed(u32 seed, u32 draws);  // restart with this seed and skip `draws` values
  i32 Next();                      // 0..32767
  i32 Mod(i32 n);                  // next value modulo |n|; 0 for n = 0 without a draw
  i32 Range(i32 a, i32 b);         // inclusive, either order; Range(a, a) still draws

  u32 seed() const { return seed_.load(); }
  u32 draws() const { return draws_.load(); }

 private:
  std::atomic<u32> seed_{0};
  std::atomic<u32> draws_{0};
};

extern Random g_random;
