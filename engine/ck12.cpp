/*
 * Checks a whole .k12 file image before use, then indexes every row record's opaque runs so the
 * blitters never parse rows. Load does the check and the indexing into local vectors, and only
 * then frees the old picture and installs the new one. A refused image therefore leaves the old
 * picture whole. GetFrame hands out pointers into the file image and the run index, which hold
 * only until the next Load or Free.
 */
#include "engine/ck12.h"

#include <cstdlib>
#include <utility>

#include "engine/le_bytes.h"

namespace {

constexpr u32 kFileHeaderSize = 8;
constexpr u32 kFrameHeaderSize = 16;
constexpr u32 kPaletteSize = 768;

// Checks one row's data of `length` bytes: skip, then runs {count, pixels, skip}, adding up to width.
bool CheckRowData(const u8* data, u32 length, u32 width) {
  if (length < 2) return false;
  u32 at = 2;
  u32 pos = ReadLe16(data);
  while (at < length) {
    if (length - at < 2) return false;
    const u32 count = ReadLe16(data + at);
    at += 2;
    if (length - at < count + 2u) return false;
    at += count;
    pos += count + ReadLe16(data + at);
    at += 2;
    // Stopping as soon as the sum passes the width keeps pos from growing over a long row.
    if (pos > width) return false;
  }
  return pos == width;
}

bool CheckFrame(const u8* image, u32 size, u32 offset) {
  // offset > size is tested first so that size - offset cannot wrap.
  if (offset > size || size - offset < kFrameHeaderSize) return false;
  const u8* frame = image + offset;
  const u32 width = ReadLe16(frame + 4);
  const u32 height = ReadLe16(frame + 6);
  const u32 top = frame[11];
  const u32 bottom = frame[12];
  // A frame whose empty top rows fill its height is accepted whatever its bottom value, and
  // IndexFrameRuns gives it no records.
  if (top == height) return true;  // no row records
  if (top + bottom > height) return false;
  u32 at = offset + kFrameHeaderSize;
  // Only height - top - bottom row records follow the header. A record of length 0 is an empty
  // row.
  for (u32 row = top + bottom; row < height; ++row) {
    if (size - at < 2) return false;
    const u32 length = ReadLe16(image + at);
    at += 2;
    if (size - at < length) return false;
    if (length != 0 && !CheckRowData(image + at, length, width)) return false;
    at += length;
  }
  return true;
}

// Appends the opaque runs of every row record of the frame at `offset` of a checked image, and one
// start per row record plus the end.
void IndexFrameRuns(const u8* image, u32 offset, std::vector<K12Run>* runs, std::vector<u32>* starts) {
  const u8* frame = image + offset;
  const u32 height = ReadLe16(frame + 6);
  const u32 top = frame[11];
  const u32 bottom = frame[12];
  u32 at = offset + kFrameHeaderSize;
  const u32 records = top < height ? height - top - bottom : 0;
  for (u32 row = 0; row < records; ++row) {
    starts->push_back(static_cast<u32>(runs->size()));
    const u32 length = ReadLe16(image + at);
    at += 2;
    const u32 end = at + length;
    if (length != 0) {
      u32 pos = ReadLe16(image + at);
      u32 p = at + 2;
      while (p < end) {
        const u32 count = ReadLe16(image + p);
        if (count != 0) runs->push_back(K12Run{static_cast<u16>(pos), static_cast<u16>(count), p + 2});
        p += 2 + count;
        // The skip word follows the run's pixels.
        pos += count + ReadLe16(image + p);
        p += 2;
      }
    }
    at = end;
  }
  starts->push_back(static_cast<u32>(runs->size()));
}

}  // namespace

bool CheckK12Image(const u8* image, u32 size) {
  if (!image || size < kFileHeaderSize) return false;
  const u32 count = ReadLe16(image + 6);
  // Dividing instead of multiplying count by 4 cannot overflow, and it ensures the offset table
  // fits inside the file.
  if ((size - kFileHeaderSize) / 4 < count) return false;
  for (u32 i = 0; i < count; ++i) {
    if (!CheckFrame(image, size, ReadLe32(image + kFileHeaderSize + 4 * i))) return false;
  }
  return true;
}

CK12::~CK12() { Release(); }

int CK12::Load(u8* image, u32 imageSize) {
  // With no block the picture is unchanged and the answer is still 0.
  if (!image) return 0;
  if (!CheckK12Image(image, imageSize)) {
    std::free(image);
    return -1;
  }
  std::vector<K12Run> runs;
  std::vector<u32> starts;
  std::vector<u32> frameStarts;
  const u32 count = ReadLe16(image + 6);
  frameStarts.reserve(count);
  for (u32 i = 0; i < count; ++i) {
    // frameStarts[i] is the index in starts of frame i's first row record; GetFrame adds it to
    // runStarts_.
    frameStarts.push_back(static_cast<u32>(starts.size()));
    IndexFrameRuns(image, ReadLe32(image + kFileHeaderSize + 4 * i), &runs, &starts);
  }
  Free();
  fileImage = image;
  size = imageSize;
  frameOffsets = image + kFileHeaderSize;
  // Palettes begin right after the offset table. Palette checks each one against the file size.
  palettes = frameOffsets + 4 * count;
  runs_ = std::move(runs);
  runStarts_ = std::move(starts);
  frameRowStarts_ = std::move(frameStarts);
  return 0;
}

void CK12::Release() { Free(); }

void CK12::Free() {
  std::free(fileImage);
  fileImage = nullptr;
  frameOffsets = nullptr;
  palettes = nullptr;
  size = 0;
  runs_ = {};
  runStarts_ = {};
  frameRowStarts_ = {};
}

u16 CK12::FrameCount() const { return fileImage ? ReadLe16(fileImage + 6) : 0; }

bool CK12::GetFrame(i32 frame, K12Frame* out) const {
  // A negative frame becomes a large u16: -1 gives 65535, which is never below a u16 count, so it
  // is refused.
  const u16 f = static_cast<u16>(frame);
  if (f >= FrameCount()) return false;
  const u8* header = fileImage + ReadLe32(frameOffsets + 4 * f);
  out->width = ReadLe16(header + 4);
  out->height = ReadLe16(header + 6);
  out->palette = ReadLe16(header + 8);
  out->top = header[11];
  out->bottom = header[12];
  out->rows = header + kFrameHeaderSize;
  out->runs = runs_.data();
  out->runStarts = runStarts_.data() + frameRowStarts_[f];
  out->image = fileImage;
  return true;
}

const u8* CK12::Palette(u32 number) const {
  if (!fileImage) return nullptr;
  // Computed in u64, so a huge palette number cannot wrap into range. Number 0 starts at 8 + 4 *
  // frame count.
  const u64 start = static_cast<u64>(palettes - fileImage) + static_cast<u64>(number) * kPaletteSize;
  if (start + kPaletteSize > size) return nullptr;
  return fileImage + start;
}
