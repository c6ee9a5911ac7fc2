// The byte transforms of the save container: packing, scrambling and the check value.
#pragma once

#include "engine/byte_buffer.h"
#include "engine/types.h"

// The multiplier of the check value. Every program that shares the save files uses this one value.
// It is odd, so the check changes whenever the byte sum changes: a file changed in any one byte
// fails its check.
constexpr u32 kSaveCheckMultiplier = 0x9E3779B1u;

// The sum of the n bytes as unsigned values, times kSaveCheckMultiplier, in 32 bits.
u32 ComputeSaveCheck(const u8* data, u32 n);

// A running value x starts at the seed; each byte becomes byte XOR x, and x that new byte.
// Nothing for a null pointer.
void ScrambleBytes(u8 seed, u8* data, u32 n);
// Undoes ScrambleBytes: from the last byte to the second each is XORed with the byte before it,
// then the first with the seed.
void UnscrambleBytes(u8 seed, u8* data, u32 n);

// Packs size bytes into output (allocated for 2 x size): blocks of at most 32 bytes are copied as
// they are, longer ones LZSS-packed. The stored length, or -1 for no source or no memory.
i64 PackSaveData(u32 size, const u8* source, ByteBuffer* output);
// Unpacks a stored body into destination, never writing more than capacity bytes. The number of
// bytes unpacked, or -1 when the body would unpack to more than capacity.
i64 UnpackSaveData(u32 storedLength, const u8* source, u8* destination, u32 capacity);
