/*
 * Byte transforms of the save container: a check value from the byte sum times an odd multiplier,
 * an XOR-chain scramble with its inverse, and packing that copies blocks of at most 32 bytes and
 * LZSS-packs longer ones.
 */
#include "game/state/save_codec.h"

#include <cstring>

#include "engine/lzss.h"
#include "engine/mem_fail.h"

u32 ComputeSaveCheck(const u8* data, u32 n) {
  u32 sum = 0;
  for (u32 i = 0; i < n; ++i) sum += data[i];
  return sum * kSaveCheckMultiplier;
}

void ScrambleBytes(u8 seed, u8* data, u32 n) {
  if (!data) return;
  u8 x = seed;
  for (u32 i = 0; i < n; ++i) {
    data[i] ^= x;
    x = data[i];
  }
}

void UnscrambleBytes(u8 seed, u8* data, u32 n) {
  if (!data || n == 0) return;
  // Walking backward leaves data[i - 1] still scrambled, the value XORed into byte i; e.g. seed 5
  // turns bytes 1, 2 into 4, 6, and this gives 1, 2 back.
  for (u32 i = n - 1; i > 0; --i) data[i] ^= data[i - 1];
  data[0] ^= seed;
}

i64 PackSaveData(u32 size, const u8* source, ByteBuffer* output) {
  if (!source || !output) return -1;
  const u64 capacity = static_cast<u64>(size) * 2;
  // The output must be allocatable as 2 x size within 32 bits.
  if (capacity > 0xFFFFFFFFu || output->Alloc(static_cast<u32>(capacity)) != 0) return -1;
  if (size <= 32) {
    std::memcpy(output->data(), source, size);
    return size;
  }
  // The packer's worst case is size + size / 8 + 1 bytes, well inside 2 x size for these blocks.
  const u32 stored = LzssCompress(size, source, output->data());
  if (stored == 0) {
    NoteAllocFailure();
    return -1;
  }
  return stored;
}

i64 UnpackSaveData(u32 storedLength, const u8* source, u8* destination, u32 capacity) {
  return LzssDecompress(storedLength, source, destination, capacity);
}
