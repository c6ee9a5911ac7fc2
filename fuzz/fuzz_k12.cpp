// CK12::Load on any bytes, then every blitter on every frame it accepted, into a small target
// with clip rectangles inside and around it.
#include <cstdlib>
#include <cstring>
#include <vector>

#include "engine/ck12.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Inputs over 1 MiB are skipped.
  if (size > (1u << 20)) return 0;
  // Load gets its own malloc'd copy, with one byte allocated even for empty input.
  u8* block = static_cast<u8*>(std::malloc(size ? size : 1));
  if (size) std::memcpy(block, data, size);
  CK12 image;
  // Any nonzero result from Load ends the run.
  if (image.Load(block, static_cast<u32>(size)) != 0) return 0;
  std::vector<u8> pixels(48 * 40, 0);
  // Both surfaces share one 48x40 buffer with pitch 48. inner clips to a 20x9 region at (5,7).
  const SurfaceDesc target{pixels.data(), 0, 0, 48, 40, 48};
  const SurfaceDesc inner{pixels.data(), 5, 7, 20, 9, 48};
  u8 table[256];
  // The table reverses every index, so each remapped pixel changes.
  for (int i = 0; i < 256; ++i) table[i] = static_cast<u8>(255 - i);
  std::vector<i16> shifts(70000, 0);
  // The shifts cycle through -6..6 over 70000 entries.
  for (std::size_t i = 0; i < shifts.size(); ++i) shifts[i] = static_cast<i16>(i % 13) - 6;
  // At most 64 frames are exercised.
  const int frames = image.FrameCount() < 64 ? image.FrameCount() : 64;
  for (int f = 0; f < frames; ++f) {
    K12Frame header;
    image.GetFrame(f, &header);
    // Negative and far positions push frames partly off the left and top edges.
    for (int x : {-30, -3, 0, 17}) {
      for (int y : {-25, 0, 11}) {
        image.DrawClipped(target, target, x, y, f);
        image.DrawClipped(target, inner, x, y, f);
        image.DrawRemapped(target, inner, x, y, f, table);
        image.DrawChecker(target, target, x, y, f);
        image.RemapUnder(target, inner, x, y, f, table);
        image.DrawWave(target, target, x, y, f, table, shifts.data());
        image.DrawScaledClipped(header.width / 2 + 1, header.height * 2 + 1, target, x, y, f);
        image.DrawScaledByFactor(1.7f, target, x, y, f);
        image.DrawScaled(1 + (header.width % 40), header.height % 50 + 1, target, 2, y, f);
      }
    }
    // Unclipped Draw runs only when the frame fits inside the 48x40 target at (0,0).
    if (header.width <= 48 && header.height <= 40) image.Draw(target, 0, 0, f);
    image.Palette(header.palette);
  }
  return 0;
}
