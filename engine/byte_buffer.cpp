/*
 * A block of bytes with its size. kBorrowed marks blocks it must never free. Every call that
 * replaces the block goes through Free first, so an owned block is released exactly once, here or
 * in the destructor.
 */
#include "engine/byte_buffer.h"

#include <cstring>

#include "engine/mem_fail.h"

int ByteBuffer::Alloc(u32 size) {
  // An owned block of exactly this size is kept as it is, so its old contents are not zeroed.
  if (data_ && !(flags_ & kBorrowed) && size_ == size) {
    flags_ = 0;
    return 0;
  }
  Free();
  // 13 rounds to 16, and 0 becomes 8, so calloc is never asked for zero bytes. size_ keeps the
  // requested size.
  const std::size_t rounded = (static_cast<std::size_t>(size) + 7) & ~static_cast<std::size_t>(7);
  u8* block = static_cast<u8*>(std::calloc(rounded ? rounded : 8, 1));
  if (!block) {
    NoteAllocFailure();
    return -1;
  }
  data_ = block;
  size_ = size;
  flags_ = 0;
  return 0;
}

void ByteBuffer::AttachOwned(u8* data, u32 size) {
  Free();
  data_ = data;
  size_ = size;
  flags_ = 0;
}

void ByteBuffer::AttachBorrowed(u8* data, u32 size) {
  Free();
  data_ = data;
  size_ = size;
  flags_ = kBorrowed;
}

void ByteBuffer::Fill(u8 byte) {
  if (data_) std::memset(data_, byte, size_);
}

void ByteBuffer::Free() {
  if (data_ && !(flags_ & kBorrowed)) std::free(data_);
  data_ = nullptr;
  size_ = 0;
  flags_ = 0;
}
