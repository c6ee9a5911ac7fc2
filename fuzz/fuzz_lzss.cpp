// The LZSS unpacker on any stream: it never writes past its destination, and whatever it unpacks
// packs and unpacks again to the same bytes.
#include <cstdlib>
#include <cstring>
#include <vector>

#include "engine/lzss.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  const u32 capacity = (static_cast<u32>(data[0]) << 8 | data[1]) * 4;
  std::vector<u8> out(capacity + 16, 0xA5);
  const i64 n = LzssDecompress(static_cast<u32>(size - 2), data + 2, out.data(), capacity);
  for (u32 i = capacity; i < capacity + 16; ++i) {
    if (out[i] != 0xA5) std::abort();
  }
  if (n < 0) return 0;
  std::vector<u8> packed(LzssPackedBound(static_cast<u32>(n)));
  const u32 p = LzssCompress(static_cast<u32>(n), out.data(), packed.data());
  std::vector<u8> again(static_cast<std::size_t>(n) + 1);
  if (LzssDecompress(p, packed.data(), again.data(), static_cast<u32>(n)) != n) std::abort();
  if (n > 0 && std::memcmp(again.data(), out.data(), static_cast<std::size_t>(n)) != 0) std::abort();
  return 0;
}
