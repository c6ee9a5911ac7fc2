// The in-memory reader that the Ogg Vorbis decoder reads a sound file through.
#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/types.h"

struct OggMemReader {
  const u8* image = nullptr;
  u32 size = 0;
  u32 position = 0;
};

// The decoder's read, seek and tell callbacks, over an OggMemReader.
std::size_t OggMemRead(void* destination, std::size_t size, std::size_t count, void* reader);
// As fseek from the start (0), the current position (1) or the end (2); the position is then kept
// between 0 and the image's size. Always answers 0.
int OggMemSeek(void* reader, std::int64_t offset, int whence);
long OggMemTell(void* reader);
