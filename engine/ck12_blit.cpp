// The clipped run-length blitters. Each walks the frame's row records, skips rows above the clip
// rectangle by their length words, and hands the visible part of every run to its pixel rule.
#include <algorithm>
#include <cstring>

#include "engine/ck12.h"
#include "engine/le_bytes.h"

namespace {

// Calls put(destination, source pixels, count, frame column, frame row) for every visible part of
// a run. rowShifts (may be null) moves row i of the row records right by rowShifts[i] pixels.
template <class Put>
void WalkClipped(const CK12& image, const SurfaceDesc& target, const SurfaceDesc& clip, i32 x, i32 y,
                 i32 frame, const i16* rowShifts, Put put) {
  K12Frame f;
  if (!image.GetFrame(frame, &f) || f.top >= f.height) return;
  const i32 width = f.width;
  const i32 y0 = y + f.top;
  const i32 rows = f.height - f.bottom - f.top;
  if (clip.y >= y0 + rows || clip.y + clip.height <= y0) return;
  if (!rowShifts && (clip.x >= x + width || clip.x + clip.width <= x)) return;

  const u8* record = f.rows;
  i32 first = 0;
  if (clip.y > y0) {
    first = clip.y - y0;
    for (i32 i = 0; i < first; ++i) record += ReadLe16(record) + 2;
  }
  const i32 end = std::min(rows, clip.y + clip.height - y0);
  const i32 pitch = target.width;
  u8* line = target.bits + static_cast<std::ptrdiff_t>(y0 + first) * pitch;
  for (i32 i = first; i < end; ++i, line += pitch) {
    const u32 length = ReadLe16(record);
    const u8* data = record + 2;
    record += length + 2;
    if (length == 0) continue;
    const i32 rowX = x + (rowShifts ? rowShifts[i] : 0);
    const i32 left = clip.x > rowX ? clip.x - rowX : 0;
    const i32 right = std::min(clip.x + clip.width - rowX, width);
    if (left >= right) continue;
    i32 pos = ReadLe16(data);
    data += 2;
    while (pos < right) {
      const i32 count = ReadLe16(data);
      const u8* pixels = data + 2;
      const i32 from = std::max(pos, left);
      const i32 to = std::min(pos + count, right);
      if (from < to) put(line + rowX + from, pixels + (from - pos), to - from, from, f.top + i);
      pos += count;
      data = pixels + count;
      if (pos >= right) break;
      pos += ReadLe16(data);
      data += 2;
    }
  }
}

void CopyRun(u8* to, const u8* from, i32 n, i32, i32) { std::memcpy(to, from, static_cast<std::size_t>(n)); }

struct RemapRun {
  const u8* table;
  void operator()(u8* to, const u8* from, i32 n, i32, i32) const {
    for (i32 k = 0; k < n; ++k) to[k] = table[from[k]];
  }
};

}  // namespace

void CK12::Draw(const SurfaceDesc& target, i32 x, i32 y, i32 frame) const {
  K12Frame f;
  if (!GetFrame(frame, &f)) return;
  const SurfaceDesc whole{nullptr, x, y, f.width, f.height, 0};
  WalkClipped(*this, target, whole, x, y, frame, nullptr, CopyRun);
}

void CK12::DrawClipped(const SurfaceDesc& target, const SurfaceDesc& clip, i32 x, i32 y, i32 frame) const {
  WalkClipped(*this, target, clip, x, y, frame, nullptr, CopyRun);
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
  WalkClipped(*this, target, clip, x, y, frame, nullptr, [table](u8* to, const u8*, i32 n, i32, i32) {
    for (i32 k = 0; k < n; ++k) to[k] = table[to[k]];
  });
}
