/*
 * Bounds-checked descent through a RIFF image in memory: the form check yields the body, chunk
 * search walks headers inside it, and ascend gives the next chunk's start.
 */
#include "engine/riff.h"

#include <cstring>

#include "engine/le_bytes.h"

bool DescendRiffForm(const u8* image, u32 imageSize, const char form[4], RiffChunk* out) {
  if (!image || imageSize < 12 || std::memcmp(image, "RIFF", 4) != 0) return false;
  const u32 size = ReadLe32(image + 4);
  // The size counts the form type plus the body, so it must cover those 4 bytes and fit after the
  // 8-byte header. For example, a 100-byte image allows at most 92.
  if (size < 4 || size > imageSize - 8) return false;
  if (std::memcmp(image + 8, form, 4) != 0) return false;
  out->offset = 12;
  out->size = size - 4;
  return true;
}

bool DescendRiffChunk(const u8* image, const RiffChunk& parent, u32 from, const char id[4],
                      RiffChunk* out) {
  // Sums are done in u64, so offset plus size cannot wrap.
  const u64 end = static_cast<u64>(parent.offset) + parent.size;
  u64 at = from < parent.offset ? parent.offset : from;
  while (at + 8 <= end) {
    const u8* header = image + at;
    const u32 size = ReadLe32(header + 4);
    if (at + 8 + size > end) return false;
    if (std::memcmp(header, id, 4) == 0) {
      out->offset = static_cast<u32>(at + 8);
      out->size = size;
      return true;
    }
    // An odd size adds its pad byte; for example, a 5-byte chunk advances 14 bytes.
    at += 8 + static_cast<u64>(size) + (size & 1);
  }
  return false;
}

u32 AscendRiffChunk(const RiffChunk& chunk) {
  const u64 next = static_cast<u64>(chunk.offset) + chunk.size + (chunk.size & 1);
  // Clamped to the u32 maximum rather than wrapping.
  return next > 0xFFFFFFFFu ? 0xFFFFFFFFu : static_cast<u32>(next);
}
