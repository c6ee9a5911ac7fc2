// The LZSS coder of the archives and the save files: a 4096-byte ring that starts zeroed with
// writing at position 4078, groups of one flag byte (bit 0 first; 1 = literal byte, 0 = two-byte
// reference of 12-bit ring position and length 3..18) and up to 8 items.
//
// Every call keeps its own working areas, so packing and unpacking may run on several threads at once.
#pragma once

#include "engine/types.h"

constexpr u32 kLzssRingSize = 4096;
constexpr u32 kLzssMaxMatch = 18;
constexpr u32 kLzssThreshold = 2;  // matches of this length or shorter are written as literals

// The largest packed size of n bytes: every item a literal, one flag byte per 8 items.
constexpr u32 LzssPackedBound(u32 n) { return n + n / 8 + 1; }

// The most bytes a stream of packedSize bytes can decode to (a group of 17 bytes gives at most 144);
// readers refuse larger claims before they allocate.
constexpr u64 LzssUnpackedBound(u32 packedSize) { return static_cast<u64>(packedSize) * 9; }

// Packs size bytes into destination, which holds at least LzssPackedBound(size) bytes. Returns the
// number of bytes written; 0 for no input or when the working area cannot be allocated.
u32 LzssCompress(u32 size, const u8* source, u8* destination);

// Decodes the whole stream into destination. Input that ends inside an item ends decoding there.
// Returns the number of bytes written, or -1 when the stream would write more than
// destinationSize bytes. A caller that expects n bytes treats any other answer as a damaged stream.
i64 LzssDecompress(u32 packedSize, const u8* source, u8* destination, u32 destinationSize);
