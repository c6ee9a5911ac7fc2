// The steps of the transition kinds: band wipe, melt, dissolves and the wave's row shifts.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/ck12.h"
#include "engine/colour_tables.h"
#include "engine/random.h"
#include "engine/transition.h"

// Column and row offsets inside each 3x3 block for dissolve steps 0 to 8. The nine pairs (0,0),
// (2,2), (2,0), (0,2), (1,1), (1,0), (1,2), (0,1), (2,1) are all different, so nine steps visit
// every pixel exactly once.
const u8 g_dissolveCellX[9] = {0, 2, 2, 0, 1, 1, 1, 0, 2};
const u8 g_dissolveCellY[9] = {0, 2, 0, 2, 1, 0, 2, 1, 1};

void RemapRowByFadeLevel(int level, i32 count, u8* bytes) {
  // Out-of-range levels are clamped to 0..16, so g_lightRemap is indexed with at most 17 rows.
  // Each row maps a pixel byte to its replacement.
  const u8* table = g_lightRemap[std::clamp(level, 0, 16)];
  for (i32 k = 0; k < count; ++k) bytes[k] = table[bytes[k]];
}

void FadeBandRows(u8* first, i32 rowLength, i32 pitch, i32 rowStep, int step) {
  for (int i = 0; i < 16; ++i) {
    // Row i of the band gets level 16 - step + i. At step 0 every row clamps to 16. At step 20,
    // row 0 gives -4, which clamps to 0, and row 15 gets 11. rowStep multiplies the pitch, so rows
    // can be spaced apart.
    RemapRowByFadeLevel(16 - step + i, rowLength,
                        first + static_cast<std::ptrdiff_t>(i) * pitch * rowStep);
  }
}

void FadeBands(int step) {
  const SurfaceDesc& s = g_transSurface;
  if (!s.bits || s.width <= 0) return;
  // The surface's own width is its row pitch.
  const i32 pitch = s.width;
  u8* top = s.bits + static_cast<std::ptrdiff_t>(s.y) * pitch + s.x;
  // Only whole 16-row bands are faded. With a height of 40, bands start at 0 and 16, and rows 32
  // to 39 are left alone.
  for (i32 band = 0; band + 16 <= s.height; band += 16) {
    FadeBandRows(top + static_cast<std::ptrdiff_t>(band) * pitch, s.width, pitch, 1, step);
  }
}

void MeltStep(int step, const SurfaceDesc& source, const SurfaceDesc& destination) {
  const i32 w = source.width;
  const i32 h = source.height;
  if (!source.bits || !destination.bits || w <= 0 || h <= 0) return;
  // r is the minimum distance a front moves per step. For w = 640, r = 11, and each move is r plus
  // g_random.Mod(10).
  const i32 r = w / 56;
  // g_transRows must hold 4 bytes per row: two i16 arrays of h entries, the left fronts at [0,h)
  // and the right fronts at [h,2h).
  if (!g_transRows.data() || g_transRows.size() < static_cast<u32>(h) * 4) return;
  auto* left = reinterpret_cast<i16*>(g_transRows.data());
  i16* right = left + h;
  // On step 0, both fronts of a row start at the same column near w/2. The right front copies from
  // that column and the left front copies below it, so no gap is left between them.
  if (step == 0) {
    for (i32 i = 0; i < h; ++i) {
      const i32 d = w / 2 + g_random.Range(-(w / 11), w / 11);
      left[i] = right[i] = static_cast<i16>(d);
    }
  }
  // Copies n pixels of row i from column x, within both images.
  auto copy = [&](i32 i, i32 x, i32 n) {
    // Rows and columns outside the destination are skipped. The source and destination each use
    // their own width as the pitch.
    if (i >= destination.height) return;
    n = std::min(n, destination.width - x);
    if (x < 0 || n <= 0) return;
    std::memcpy(destination.bits + static_cast<std::ptrdiff_t>(i) * destination.width + x,
                source.bits + static_cast<std::ptrdiff_t>(i) * w + x, static_cast<std::size_t>(n));
  };
  for (i32 i = 0; i < h; ++i) {
    if (left[i] >= 0) {
      i32 n = g_random.Mod(10) + r;
      i32 start = left[i] - n;
      // Near the edge, the left front copies columns 0..left[i] and then drops to -1, which stops
      // it. For example, left = 5 and n = 12 copy columns 0..5 and leave left at -1.
      if (start < 0) {
        start = 0;
        n = left[i] + 1;
      }
      copy(i, start, n);
      left[i] = static_cast<i16>(left[i] - n);
    }
    // The right front copies at most up to column w - 1 but advances by the full n, so it can pass
    // w and then stops.
    if (right[i] < w) {
      const i32 n = g_random.Mod(10) + r;
      copy(i, right[i], std::min(n, w - right[i]));
      right[i] = static_cast<i16>(right[i] + n);
    }
  }
}

namespace {

// Runs the step's cell of the 3x3 grid over the surface's pixels.
template <typename Op>
int DissolveCells(i32 width, i32 height, i16* step, Op op) {
  const int s = *step;
  // A step outside 0..8 returns -1 without drawing. Otherwise the caller's counter advances, and
  // the call that finishes step 8 returns 1, while earlier calls return 0.
  if (s < 0 || s > 8) return -1;
  for (i32 y = g_dissolveCellY[s]; y < height; y += 3) {
    for (i32 x = g_dissolveCellX[s]; x < width; x += 3) op(x, y);
  }
  ++*step;
  return *step == 9 ? 1 : 0;
}

}  // namespace

int DissolveCopyStep(const SurfaceDesc& destination, const SurfaceDesc& source, i16* step) {
  // Only the area common to both surfaces is copied, and each surface is indexed with its own
  // width.
  const i32 width = std::min(source.width, destination.width);
  const i32 height = std::min(source.height, destination.height);
  return DissolveCells(width, height, step, [&](i32 x, i32 y) {
    destination.bits[static_cast<std::ptrdiff_t>(y) * destination.width + x] =
        source.bits[static_cast<std::ptrdiff_t>(y) * source.width + x];
  });
}

int DissolveRemapStep(const SurfaceDesc& surface, i16* step, const u8* table) {
  return DissolveCells(surface.width, surface.height, step, [&](i32 x, i32 y) {
    u8& p = surface.bits[static_cast<std::ptrdiff_t>(y) * surface.width + x];
    // Each visited pixel is replaced in place through table, so after nine steps every pixel has
    // been remapped once.
    p = table[p];
  });
}

void WaveStep(int step) {
  const SurfaceDesc& s = g_transSurface;
  auto* shifts = reinterpret_cast<i16*>(g_transRows.data());
  // Each row needs one i16 shift, so g_transRows must hold at least 2 bytes per row.
  if (!shifts || s.height <= 0 || g_transRows.size() < static_cast<u32>(s.height) * 2) return;
  const i32 a = std::max(g_transParam, 1);
  for (i32 i = 0; i < s.height; ++i) {
    // The amplitude is a * (32 - step). It reaches 0 at step 32 and changes sign after that. For a
    // = 2 and step 8, the amplitude is 48, and row 0 gets trunc(cos(24/28) * 48) = 31.
    const double amplitude = 32.0 * a - static_cast<double>(step) * a;
    const double shift = std::trunc(std::cos((i + 3 * step) / 28.0) * amplitude);
    shifts[i] = static_cast<i16>(std::clamp(shift, -32768.0, 32767.0));
  }
  // The shifts are computed even when there is no image. Only drawing depends on g_transImage.
  if (g_transImage) {
    g_transImage->DrawWave(s, s, 0, 0, g_transFrame, g_lightRemap[0], shifts);
  }
}
