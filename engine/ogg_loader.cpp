// Ogg Vorbis images, decoded whole into a WAV image and loaded into a sound slot.
#include <vorbis/vorbisfile.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/le_bytes.h"
#include "engine/mem_fail.h"
#include "engine/ogg_memory.h"
#include "engine/return_zero.h"
#include "engine/sound.h"

namespace {

constexpr u32 kWavHeaderSize = 46;
// The largest sound a voice takes (the size of the biggest buffer a sound device offers).
constexpr double kMaxPcmBytes = 0x0FFFFFFF;

int CloseNothing(void*) { return ReturnZero(); }

void WriteWavHeader(u8* p, u32 dataBytes, u16 channels, u32 rate, u16 bytesPerSample) {
  std::memcpy(p, "RIFF", 4);
  WriteLe32(p + 4, dataBytes + 38);
  std::memcpy(p + 8, "WAVEfmt ", 8);
  WriteLe32(p + 16, 18);
  WriteLe16(p + 20, 1);
  WriteLe16(p + 22, channels);
  WriteLe32(p + 24, rate);
  WriteLe32(p + 28, rate * channels * bytesPerSample);
  WriteLe16(p + 32, static_cast<u16>(channels * bytesPerSample));
  WriteLe16(p + 34, static_cast<u16>(8 * bytesPerSample));
  WriteLe16(p + 36, 0);
  std::memcpy(p + 38, "data", 4);
  WriteLe32(p + 42, dataBytes);
}

}  // namespace

std::size_t OggMemRead(void* destination, std::size_t size, std::size_t count, void* reader) {
  auto* r = static_cast<OggMemReader*>(reader);
  if (size == 0 || r->position >= r->size) return 0;
  const std::size_t left = r->size - r->position;
  std::size_t n = count > left / size ? left : size * count;
  std::memcpy(destination, r->image + r->position, n);
  r->position += static_cast<u32>(n);
  return n / size;
}

int OggMemSeek(void* reader, std::int64_t offset, int whence) {
  auto* r = static_cast<OggMemReader*>(reader);
  std::int64_t base = 0;
  if (whence == SEEK_CUR) base = r->position;
  if (whence == SEEK_END) base = r->size;
  std::int64_t target = offset;
  // Added without overflow: offsets beyond the image only need to land on its end.
  if (offset > 0 && base > INT64_MAX - offset) {
    target = r->size;
  } else {
    target = base + offset;
  }
  if (target < 0) target = 0;
  if (target > r->size) target = r->size;
  r->position = static_cast<u32>(target);
  return 0;
}

long OggMemTell(void* reader) { return static_cast<long>(static_cast<OggMemReader*>(reader)->position); }

u32 LoadOggIntoSlot(int slot, const u8* image, u32 size, int bytesPerSample) {
  if (!image || size == 0 || (bytesPerSample != 1 && bytesPerSample != 2)) return 0;
  OggMemReader reader{image, size, 0};
  const ov_callbacks callbacks{&OggMemRead, &OggMemSeek, &CloseNothing, &OggMemTell};
  OggVorbis_File file;
  if (ov_open_callbacks(&reader, &file, nullptr, 0, callbacks) != 0) return 0;

  const vorbis_info* info = ov_info(&file, -1);
  if (!info || info->channels <= 0 || info->rate <= 0) {
    ov_clear(&file);
    return 0;
  }
  const u16 channels = static_cast<u16>(info->channels);
  const u32 rate = static_cast<u32>(info->rate);
  const double capacityExact =
      std::ceil(ov_time_total(&file, -1) * info->rate * info->channels * bytesPerSample);
  // A negative total is the decoder's error; a stream longer than any voice holds is refused.
  if (!(capacityExact >= 0) || capacityExact > kMaxPcmBytes) {
    ov_clear(&file);
    return 0;
  }
  const u32 capacity = static_cast<u32>(capacityExact);
  u8* block = static_cast<u8*>(std::malloc(kWavHeaderSize + capacity));
  if (!block) {
    NoteAllocFailure();
    ov_clear(&file);
    return 0;
  }

  // 8-bit WAV data is unsigned, 16-bit signed.
  const int isSigned = bytesPerSample == 2 ? 1 : 0;
  const u32 frameBytes = static_cast<u32>(channels) * static_cast<u32>(bytesPerSample);
  u32 n = 0;
  int section = 0;
  // A stream longer than its computed capacity is cut there.
  while (capacity - n >= frameBytes) {
    const long got = ov_read(&file, reinterpret_cast<char*>(block + kWavHeaderSize + n),
                             static_cast<int>(capacity - n), 0, bytesPerSample, isSigned, &section);
    if (got == 0) break;
    if (got < 0) {
      std::free(block);
      ov_clear(&file);
      return 0;
    }
    n += static_cast<u32>(got);
  }
  WriteWavHeader(block, n, channels, rate, static_cast<u16>(bytesPerSample));
  ov_clear(&file);
  if (LoadWavIntoSlot(slot, block, n + kWavHeaderSize) == -1) return 0;
  return n + kWavHeaderSize;
}
