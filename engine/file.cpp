/*
 * Wraps one platform file handle with the game's result codes. Open closes any earlier handle
 * before it opens a new one, and the destructor closes the last. Open, Read and Write each leave
 * their outcome in lastResult.
 */
#include "engine/file.h"

int File::Open(const std::string& name, int mode) {
  Close();
  // A bad mode fails without calling the platform, after the earlier handle is already closed.
  if (mode < 1 || mode > 6) {
    lastResult = -1;
    return -1;
  }
  handle_ = plat::OpenFile(name, mode);
  lastResult = handle_ == plat::kNoFile ? -1 : 0;
  return lastResult;
}

int File::Exists(const std::string& name) {
  File f;
  // Mode 2 is the read mode the header names for this test.
  if (f.Open(name, 2) != 0) return 0;
  f.Close();
  return 1;
}

int File::Read(void* data, u32 n, u32* moved) {
  const long got = IsOpen() ? plat::ReadFile(handle_, data, n) : -1;
  if (moved) *moved = got < 0 ? 0 : static_cast<u32>(got);
  // Any successful call counts as 1, so a short read at the end still reports success; the caller
  // compares moved.
  lastResult = got < 0 ? 0 : 1;
  return lastResult;
}

int File::Write(const void* data, u32 n) {
  const long put = IsOpen() ? plat::WriteFile(handle_, data, n) : -1;
  // Only a write of every requested byte counts as 1.
  lastResult = put == static_cast<long>(n) ? 1 : 0;
  return lastResult;
}

u8 File::ReadByte() {
  u8 byte = 0;
  u32 moved = 0;
  // A real zero byte and a failure both give 0.
  if (Read(&byte, 1, &moved) == 0 || moved != 1) return 0;
  return byte;
}

int File::WriteByte(u8 byte) { return Write(&byte, 1); }

long long File::Seek(long long offset, int origin) {
  return IsOpen() ? plat::SeekFile(handle_, offset, origin) : -1;
}

u32 File::Size() {
  const long long size = IsOpen() ? plat::FileSize(handle_) : 0;
  // A negative platform answer becomes 0.
  return size < 0 ? 0 : static_cast<u32>(size);
}

int File::Flush() { return IsOpen() && plat::FlushFile(handle_) ? 0 : -1; }

int File::Close() {
  if (!IsOpen()) return 0;
  const bool ok = plat::CloseFile(handle_);
  // The handle is cleared even when closing fails, so a second Close returns 0.
  handle_ = plat::kNoFile;
  return ok ? 0 : -1;
}
