// An owned or borrowed block of bytes with its size.
#pragma once

#include <cstdlib>

#include "engine/types.h"

class ByteBuffer {
 public:
  static constexpr u16 kBorrowed = 0x8000;

  ByteBuffer() = default;
  ~ByteBuffer() { Free(); }
  ByteBuffer(const ByteBuffer&) = delete;
  ByteBuffer& operator=(const ByteBuffer&) = delete;

  // Keeps an owned block of exactly this size; otherwise allocates size rounded up to 8 (zeroed).
  // -1 (and the allocation flag) when out of memory.
  int Alloc(u32 size);
  // Takes ownership of a block from malloc.
  void AttachOwned(u8* data, u32 size);
  void AttachBorrowed(u8* data, u32 size);
  void Fill(u8 byte);
  void Free();

  u8* data() const { return data_; }
  u32 size() const { return size_; }
  u16 flags() const { return flags_; }

 private:
  u8* data_ = nullptr;
  u32 size_ = 0;
  u16 flags_ = 0;
};
