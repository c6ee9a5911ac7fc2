// Ogg Vorbis encoding of the kit's synthesised sounds.
#pragma once

#include <vector>

#include "engine/types.h"

// Encodes float samples in -1..1 (interleaved when stereo) as an Ogg Vorbis file, with a fixed
// stream serial number so that the bytes are the same on every run.
std::vector<u8> EncodeOggVorbis(const std::vector<float>& samples, int channels, int rate, int serial);
