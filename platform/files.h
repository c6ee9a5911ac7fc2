// Files on disk. Paths are native byte strings; '\' is taken as a folder separator, and a name that
// does not exist as spelled is looked up regardless of ASCII letter case, folder by folder.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace plat {

// The six open modes of the game's file object:
// 1 write, opened or created, not truncated;   2 read, shared with readers, retried while locked;
// 3 read/write, opened or created;             4 write, truncated or created;
// 5 read/write, truncated or created (temporary); 6 write, shared, opened or created.
enum class OpenMode : int { Write = 1, Read = 2, ReadWrite = 3, Truncate = 4, Temporary = 5, SharedWrite = 6 };

using FileHandle = int;  // -1 when none
constexpr FileHandle kNoFile = -1;

// Only regular files open: a folder, a FIFO or a device is refused at once, in every mode.
FileHandle OpenFile(const std::string& path, int mode);
// Both return the number of bytes moved, or -1 on an error.
long ReadFile(FileHandle file, void* data, std::size_t n);
long WriteFile(FileHandle file, const void* data, std::size_t n);
// origin: 0 start, 1 current, 2 end. Returns the new position or -1.
long long SeekFile(FileHandle file, long long offset, int origin);
long long FileSize(FileHandle file);
// Waits until the file's data is on the disk; false when the system reports an error.
bool FlushFile(FileHandle file);
// Returns false when the close reported an error (data may not have reached the disk).
bool CloseFile(FileHandle file);

// The spelling under which the path exists (or would be created), with '/' separators.
std::string ResolvePath(const std::string& path);
bool FileExists(const std::string& path);
bool IsDirectory(const std::string& path);
// false when it could not be created, also when it exists.
bool MakeDirectory(const std::string& path);
bool RenameFile(const std::string& from, const std::string& to);
bool RemoveFile(const std::string& path);
// Copies only from a regular file (refused at once otherwise).
bool CopyFileBytes(const std::string& from, const std::string& to);
// True when both paths name one existing file (the same device and inode), also through links.
bool SameFile(const std::string& a, const std::string& b);
// Names in a folder (no "." or ".."), sorted; folders end with '/'.
std::vector<std::string> ListDirectory(const std::string& path);

// Free space of the file system that holds the path, in MiB (saturated at 2^32 - 1).
// The environment variable KESTREL_FREE_MB overrides the answer (tests).
std::uint32_t FreeDiskMegabytes(const std::string& path);

// The steps that change files: opening for writing, writing, flushing, renaming and removing.
enum class FileStep { OpenForWriting, Write, Flush, Rename, Remove };
// Tests only: the hook is asked before each such step, on any thread; answering false makes the
// step fail as the system would. It may also throw, to stop the program where it stands as a kill
// would. An empty hook removes it.
void SetFileStepHook(std::function<bool(FileStep)> hook);

// The folder of the running program, with its trailing '/'. KESTREL_PROGRAM_DIR overrides it.
std::string ProgramFolder();

}  // namespace plat
