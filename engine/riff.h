// A walker over the chunks of a RIFF image in memory. Every chunk's size is checked against the
// bytes that hold it, so a damaged file is refused instead of read past its end.
#pragma once

#include "engine/types.h"

struct RiffChunk {
  u32 offset = 0;  // of the chunk's data within the image
  u32 size = 0;    // of the chunk's data
};

// The data of the outer "RIFF" chunk whose form type (its first four data bytes) is `form`; the
// chunk found starts after the form type. false when the image does not begin with such a chunk or
// its size runs past the image.
bool DescendRiffForm(const u8* image, u32 imageSize, const char form[4], RiffChunk* out);
// The first chunk with the id at or after `from` inside the parent's data (chunks are padded to an
// even size). false when there is none or a chunk on the way runs past the parent.
bool DescendRiffChunk(const u8* image, const RiffChunk& parent, u32 from, const char id[4],
                      RiffChunk* out);
// Where the next chunk after this one starts (after its pad byte).
u32 AscendRiffChunk(const RiffChunk& chunk);
