// The program's read-only .qz7 archives: one open archive at a time, its directory lookup and
// entry reader, and the front end that every loader calls.
//
// File: 16-byte header {"QZ-7", u32 stored directory size, u32 unpacked directory size, 4 unread},
// then the directory as an LZSS stream with every byte complemented. The unpacked directory is a
// folder tree written depth first: a folder record, the file records of its files, then its
// subfolders. Entry data lies at dataOffset + (stored size - unpacked size), stored or LZSS-packed.
#pragma once

#include <string>

#include "engine/byte_buffer.h"
#include "engine/file.h"
#include "engine/types.h"

class CK12;

constexpr u32 kArchiveHeaderSize = 16;
constexpr u32 kFolderRecordSize = 12;
constexpr u32 kFileRecordSize = 16;
constexpr u8 kStorageStored = 0;
constexpr u8 kStoragePacked = 1;

struct FolderRecord {
  u8 nameLength;
  u32 filesSize;       // bytes of the file records that follow directly
  u32 subfoldersSize;  // bytes of the subfolders (with their contents) that follow those
};

struct FileRecord {
  u8 nameLength;
  u8 storage;      // 0 stored, 1 LZSS-packed
  u32 size;        // unpacked
  u32 packedSize;  // of the LZSS stream (storage 1)
  u32 dataOffset;
};

// Answers of Archive::ReadFile.
enum ArchiveRead : int { kArchiveNotFound = -1, kArchiveReadFailed = 0, kArchiveReadOk = 1 };

class Archive {
 public:
  // Names are at most 255 bytes; a folder name gets a '\' and the terminator.
  static constexpr int kNameBufferSize = 258;

  Archive() = default;
  ~Archive() { Close(); }
  Archive(const Archive&) = delete;
  Archive& operator=(const Archive&) = delete;

  // Opens the file (the front end passes the shared read mode 2) and reads the directory; 0 or -1.
  int Open(const std::string& path, int mode);
  void Close();
  int ReadDirectory();
  bool IsOpen() const { return directory.data() != nullptr; }

  // The directory position of the path's file record, or -1 when it names no file.
  i64 FindEntry(const char* path);
  // On kArchiveReadOk *data is a malloc block of *size bytes followed by a NUL that the size does
  // not count. kArchiveReadFailed: the file exists but could not be read (or the directory is
  // damaged); kArchiveNotFound: the path names no file.
  int ReadFile(const char* path, u8** data, u32* size);
  // The data of the file record at that directory position (with the NUL behind it), or nullptr.
  u8* ReadEntry(u32 recordPosition);

  // Copy the name of the record at the cursor into the buffer (kNameBufferSize bytes; a folder name
  // with '\' appended), move the cursor past the record and give the record; -1 when the record or
  // its name does not lie inside the directory.
  int ReadFolderRecord(char* name, FolderRecord* record);
  int ReadFileRecord(char* name, FileRecord* record);

  ByteBuffer directory;
  u32 directorySize = 0;
  u32 cursor = 0;
  u32 dataShift = 0;
  File file;

 private:
  // Results of the walk: a record position, or one of these.
  static constexpr i64 kWalkNotFound = -1;
  static constexpr i64 kWalkDamaged = -2;
  static constexpr i64 kWalkDescend = -3;
  // Looks at the folder record at the cursor (inside a folder that ends at limit) with the rest of
  // the path: the file's record position; kWalkNotFound with the cursor at the folder's end;
  // kWalkDamaged; or kWalkDescend when the folder's name matched and the rest goes on into its
  // subfolders, with the cursor at the first of them, inner the rest behind the name and
  // folderEnd its end.
  i64 FindInFolder(const char* rest, u64 limit, const char** inner, u64* folderEnd);
  i64 Find(const char* path);
};

extern Archive g_archive;
// The name under which the open archive was opened by OpenArchive; empty when none.
extern std::string g_archiveName;

// Names are plain file names in the program folder. All return 0 or -1.
int OpenArchive(const std::string& name, bool quiet);
void CloseArchive();
// Reads one file of the named archive (opening it for this call when another or none is open);
// the buffer takes the block, which is followed by a NUL that its size does not count.
int ReadArchiveFile(const char* path, ByteBuffer& buffer, const std::string& archiveName);
// Reads one file like ReadArchiveFile and writes it to a new file at the destination path.
int ExtractArchiveFile(const char* path, const std::string& destination, const std::string& archiveName);
// Reads a .k12 picture from the open archive (opening the named one only when none is open) and
// hands it to CK12::Load; a picture that Load refuses counts as missing.
int LoadK12FromArchive(const char* path, CK12& image, const std::string& archiveName);
