// WAV images into sound slots.
#include <cstdlib>
#include <cstring>

#include "engine/le_bytes.h"
#include "engine/mem_fail.h"
#include "engine/riff.h"
#include "engine/sound.h"

namespace {

constexpr u16 kFormatAdpcm = 2;

// A malloc copy of a chunk's data (at least one byte is allocated), or nullptr with the
// allocation flag set.
u8* CopyChunk(const u8* image, const RiffChunk& chunk) {
  // At least one byte is allocated, so an empty chunk still gives a non-null block, which cannot
  // be mistaken for failure.
  u8* block = static_cast<u8*>(std::malloc(chunk.size ? chunk.size : 1));
  if (!block) {
    NoteAllocFailure();
    return nullptr;
  }
  std::memcpy(block, image + chunk.offset, chunk.size);
  return block;
}

}  // namespace

// Takes ownership of image, which is freed on every path. Returns 0 without loading when no sound
// device is open, -1 on any fault or when CreateSlotBuffer returns 255, and 0 otherwise.
int LoadWavIntoSlot(int slot, u8* image, u32 size) {
  if (!(g_soundFlags & kSoundDeviceOpen)) {
    std::free(image);
    return 0;
  }
  u8* formatBlock = nullptr;
  u8* dataBlock = nullptr;
  // Frees whichever blocks have been copied so far, together with the image.
  auto fail = [&] {
    std::free(formatBlock);
    std::free(dataBlock);
    std::free(image);
    return -1;
  };
  if (slot < 0 || slot >= kSoundSlots) return fail();

  RiffChunk wave, format, data;
  if (!DescendRiffForm(image, size, "WAVE", &wave)) return fail();
  if (!DescendRiffChunk(image, wave, wave.offset, "fmt ", &format)) return fail();
  formatBlock = CopyChunk(image, format);
  if (!formatBlock) return fail();
  // The search for the data chunk starts at the position AscendRiffChunk gives after the fmt
  // chunk.
  if (!DescendRiffChunk(image, wave, AscendRiffChunk(format), "data", &data)) return fail();
  // Format tag 2, read little-endian from the first two bytes, is refused. A format chunk shorter
  // than two bytes skips this check.
  if (format.size >= 2 && ReadLe16(formatBlock) == kFormatAdpcm) return fail();
  dataBlock = CopyChunk(image, data);
  if (!dataBlock) return fail();

  // Both chunks are copies, so the image can be freed before the slot takes the blocks.
  std::free(image);
  AssignSoundSlot(slot, formatBlock, format.size, dataBlock, data.size);
  return CreateSlotBuffer(slot) == 255 ? -1 : 0;
}
