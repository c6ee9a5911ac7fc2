// The game's file object with its six open modes (see plat::OpenMode).
#pragma once

#include <string>

#include "engine/types.h"
#include "platform/files.h"

class File {
 public:
  File() = default;
  ~File() { Close(); }
  File(const File&) = delete;
  File& operator=(const File&) = delete;

  // 0 when a handle was obtained, else -1 (also for a mode outside 1..6).
  int Open(const std::string& name, int mode);
  static int Exists(const std::string& name);  // 1 when it opens for reading
  // 1 when the whole request was moved, 0 otherwise (a short read at the end is still 1 for Read,
  // as long as the system call succeeded). `moved` receives the byte count.
  int Read(void* data, u32 n, u32* moved = nullptr);
  int Write(const void* data, u32 n);
  // The byte read; 0 at the end of the file or on an error.
  u8 ReadByte();
  int WriteByte(u8 byte);
  long long Seek(long long offset, int origin);
  u32 Size();
  // Waits until the written data is on the disk: 0, or -1 on an error.
  int Flush();
  // Returns 0, or -1 when the close reported an error.
  int Close();
  bool IsOpen() const { return handle_ != plat::kNoFile; }

  int lastResult = 0;

 private:
  plat::FileHandle handle_ = plat::kNoFile;
};
