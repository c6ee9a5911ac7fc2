// The clipped run-length blitters. Each goes through the runs of the frame's visible rows, as the
// picture's run index lists them, and hands the visible part of every run to its pixel rule.
#include <algorithm>
#include <cstring>

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#define KESTREL_X86_WIDE 1
#endif

#include "engine/ck12.h"

namespace {

// Forced inline: the walk and the pixel rules become one loop in each blitter, built with the
// registers of the blitter that calls them.
#if defined(__GNUC__)
#define KESTREL_ALWAYS_INLINE [[gnu::always_inline]] inline
#else
#define KESTREL_ALWAYS_INLINE inline
#endif

// Calls put(destination, source pixels, count, frame column, frame row) for every visible part of
// a run. rowShifts (may be null) moves row i of the row records right by rowShifts[i] pixels. Rows
// that lie wholly inside the clip's columns take a loop without the column clamps.
template <class Put>
KESTREL_ALWAYS_INLINE void WalkClipped(const CK12& image, const SurfaceDesc& target, const SurfaceDesc& clip, i32 x, i32 y,
                 i32 frame, const i16* rowShifts, Put put) {
  K12Frame f;
  if (!image.GetFrame(frame, &f) || f.top >= f.height) return;
  const i32 width = f.width;
  const i32 y0 = y + f.top;
  const i32 rows = f.height - f.bottom - f.top;
  if (clip.y >= y0 + rows || clip.y + clip.height <= y0) return;
  if (!rowShifts && (clip.x >= x + width || clip.x + clip.width <= x)) return;

  const i32 first = clip.y > y0 ? clip.y - y0 : 0;
  const i32 end = std::min(rows, clip.y + clip.height - y0);
  const i32 pitch = target.width;
  u8* line = target.bits + static_cast<std::ptrdiff_t>(y0 + first) * pitch;
  for (i32 i = first; i < end; ++i, line += pitch) {
    const K12Run* run = f.runs + f.runStarts[i];
    const K12Run* const last = f.runs + f.runStarts[i + 1];
    if (run == last) continue;
    const i32 rowX = x + (rowShifts ? rowShifts[i] : 0);
    const i32 left = clip.x > rowX ? clip.x - rowX : 0;
    const i32 right = std::min(clip.x + clip.width - rowX, width);
    if (left >= right) continue;
    const i32 row = f.top + i;
    u8* const origin = line + rowX;
    if (left == 0 && right == width) {
      for (; run != last; ++run) put(origin + run->pos, f.image + run->pixels, run->count, run->pos, row);
      continue;
    }
    for (; run != last && run->pos < right; ++run) {
      const i32 from = std::max<i32>(run->pos, left);
      const i32 to = std::min<i32>(run->pos + run->count, right);
      if (from < to) put(origin + from, f.image + run->pixels + (from - run->pos), to - from, from, row);
    }
  }
}

template <class T>
KESTREL_ALWAYS_INLINE T Load(const u8* p) {
  T v;
  std::memcpy(&v, p, sizeof v);
  return v;
}
template <class T>
KESTREL_ALWAYS_INLINE void Store(u8* p, T v) {
  std::memcpy(p, &v, sizeof v);
}

// Moves of 16 and 32 bytes. As vector types they take single moves where the caller is built for
// registers that wide.
#if defined(__GNUC__)
typedef u8 Block16 __attribute__((vector_size(16)));
typedef u8 Block32 __attribute__((vector_size(32)));
#else
struct Block16 {
  u8 bytes[16];
};
struct Block32 {
  u8 bytes[32];
};
#endif
template <class Block>
KESTREL_ALWAYS_INLINE void Move(u8* to, const u8* from) {
  Block v;
  std::memcpy(&v, from, sizeof v);
  std::memcpy(to, &v, sizeof v);
}

// A run copied with a few wide moves; the moves at both ends may overlap inside the run.
KESTREL_ALWAYS_INLINE void CopyBytes(u8* to, const u8* from, i32 n) {
  if (n >= 32) {
    if (n <= 64) {
      Move<Block32>(to, from);
      Move<Block32>(to + n - 32, from + n - 32);
      return;
    }
    for (i32 k = 0; k < n - 32; k += 32) Move<Block32>(to + k, from + k);
    Move<Block32>(to + n - 32, from + n - 32);
  } else if (n >= 16) {
    Move<Block16>(to, from);
    Move<Block16>(to + n - 16, from + n - 16);
  } else if (n >= 8) {
    Move<u64>(to, from);
    Move<u64>(to + n - 8, from + n - 8);
  } else if (n >= 4) {
    Move<u32>(to, from);
    Move<u32>(to + n - 4, from + n - 4);
  } else {
    for (i32 k = 0; k < n; ++k) to[k] = from[k];
  }
}

// A function object, so that the walk inlines the copy instead of calling through a pointer.
struct CopyRun {
  void operator()(u8* to, const u8* from, i32 n, i32, i32) const { CopyBytes(to, from, n); }
};

#if KESTREL_X86_WIDE
// With the byte-permute instructions the whole 256-byte table sits in four registers and 64 pixels
// are looked up at a time: two permutes pick from the low and the high half of the table, and the
// pixel's top bit chooses between them. The last part of a run goes through masked moves, which
// touch no byte outside the run.
__attribute__((target("avx512f,avx512bw,avx512vbmi"))) void RemapBytesWide(u8* out, const u8* in, i32 n,
                                                                           const u8* table) {
  const __m512i t0 = _mm512_loadu_si512(table), t1 = _mm512_loadu_si512(table + 64);
  const __m512i t2 = _mm512_loadu_si512(table + 128), t3 = _mm512_loadu_si512(table + 192);
  i32 k = 0;
  for (; k + 64 <= n; k += 64) {
    const __m512i index = _mm512_loadu_si512(in + k);
    const __m512i low = _mm512_permutex2var_epi8(t0, index, t1);
    const __m512i high = _mm512_permutex2var_epi8(t2, index, t3);
    _mm512_storeu_si512(out + k, _mm512_mask_blend_epi8(_mm512_movepi8_mask(index), low, high));
  }
  if (k < n) {
    const __mmask64 part = (static_cast<u64>(1) << (n - k)) - 1;
    const __m512i index = _mm512_maskz_loadu_epi8(part, in + k);
    const __m512i low = _mm512_permutex2var_epi8(t0, index, t1);
    const __m512i high = _mm512_permutex2var_epi8(t2, index, t3);
    _mm512_mask_storeu_epi8(out + k, part, _mm512_mask_blend_epi8(_mm512_movepi8_mask(index), low, high));
  }
}

const bool g_wideRemap = __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw") &&
                         __builtin_cpu_supports("avx512vbmi");
#endif

// out[k] = table[in[k]], eight bytes at a time: the eight lookups gather into one word, so no store
// can make the compiler read the table pointer or the source again. Runs of 16 pixels or more take
// the wide lookup where the processor has it.
KESTREL_ALWAYS_INLINE void RemapBytes(u8* out, const u8* in, i32 n, const u8* table) {
#if KESTREL_X86_WIDE
  if (n >= 16 && g_wideRemap) {
    RemapBytesWide(out, in, n, table);
    return;
  }
#endif
  i32 k = 0;
  for (; k + 8 <= n; k += 8) {
    const u64 s = Load<u64>(in + k);
    u64 v = 0;
    for (int b = 0; b < 8; ++b) v |= static_cast<u64>(table[(s >> (8 * b)) & 0xFF]) << (8 * b);
    Store(out + k, v);
  }
  for (; k < n; ++k) out[k] = table[in[k]];
}

struct RemapRun {
  const u8* table;
  void operator()(u8* to, const u8* from, i32 n, i32, i32) const { RemapBytes(to, from, n, table); }
};

struct RemapUnderRun {
  const u8* table;
  void operator()(u8* to, const u8*, i32 n, i32, i32) const { RemapBytes(to, to, n, table); }
};

#if KESTREL_X86_WIDE
// The plain blit built for 32-byte registers, where the processor has them.
__attribute__((target("avx2"))) void CopyClippedWide(const CK12& image, const SurfaceDesc& target,
                                                     const SurfaceDesc& clip, i32 x, i32 y, i32 frame) {
  WalkClipped(image, target, clip, x, y, frame, nullptr, CopyRun{});
}
const bool g_wideCopy = __builtin_cpu_supports("avx2");
#endif

void CopyClipped(const CK12& image, const SurfaceDesc& target, const SurfaceDesc& clip, i32 x, i32 y,
                 i32 frame) {
#if KESTREL_X86_WIDE
  if (g_wideCopy) {
    CopyClippedWide(image, target, clip, x, y, frame);
    return;
  }
#endif
  WalkClipped(image, target, clip, x, y, frame, nullptr, CopyRun{});
}

}  // namespace

void CK12::Draw(const SurfaceDesc& target, i32 x, i32 y, i32 frame) const {
  K12Frame f;
  if (!GetFrame(frame, &f)) return;
  const SurfaceDesc whole{nullptr, x, y, f.width, f.height, 0};
  CopyClipped(*this, target, whole, x, y, frame);
}

void CK12::DrawClipped(const SurfaceDesc& target, const SurfaceDesc& clip, i32 x, i32 y, i32 frame) const {
  CopyClipped(*this, target, clip, x, y, frame);
}

void CK12::DrawRemapped(const SurfaceDesc& target, const SurfaceDesc& clip, i32 x, i32 y, i32 frame,
                        const u8* table) const {
  if (!table) {
    DrawClipped(target, clip, x, y, frame);
    return;
  }
  WalkClipped(*this, target, clip, x, y, frame, nullptr, RemapRun{table});
}

void CK12::DrawChecker(const SurfaceDesc& target, const SurfaceDesc& clip, i32 x, i32 y, i32 frame) const {
  WalkClipped(*this, target, clip, x, y, frame, nullptr, [](u8* to, const u8* from, i32 n, i32 column, i32 row) {
    for (i32 k = ((column + row) & 1) ? 0 : 1; k < n; k += 2) to[k] = from[k];
  });
}

void CK12::DrawWave(const SurfaceDesc& target, const SurfaceDesc& clip, i32 x, i32 y, i32 frame,
                    const u8* table, const i16* rowShifts) const {
  if (!table || !rowShifts) return;
  WalkClipped(*this, target, clip, x, y, frame, rowShifts, RemapRun{table});
}

void CK12::RemapUnder(const SurfaceDesc& target, const SurfaceDesc& clip, i32 x, i32 y, i32 frame,
                      const u8* table) const {
  if (!table) return;
  WalkClipped(*this, target, clip, x, y, frame, nullptr, RemapUnderRun{table});
}
