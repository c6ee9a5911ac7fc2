/*
 * Reads .qz7 archives. Open opens the file, and ReadDirectory loads the complemented, LZSS-packed
 * directory into memory. Find upper-cases a path and walks the directory folder by folder through
 * FindInFolder, which reads records with ReadFolderRecord and ReadFileRecord and gives back a
 * record position or a walk code. ReadFile and FindEntry turn that position into their answers,
 * and ReadEntry reads the entry's data either stored or unpacked. Lookups and reads all set
 * cursor, so no caller can rely on its position across calls.
 */
#include "engine/archive.h"

#include <cstdlib>
#include <cstring>
#include <vector>

#include "engine/le_bytes.h"
#include "engine/lzss.h"
#include "engine/mem_fail.h"
#include "engine/message_box.h"
#include "engine/strings.h"
#include "engine/surface.h"

namespace {

// The first '\' of a path part, skipping two-byte characters (whose second byte may be 0x5C).
bool HasSeparator(const char* text) {
  // A lead byte is skipped together with its trail byte, so a trail 0x5C is not taken as '\'; a
  // lead byte at the very end gives false.
  for (; *text; ++text) {
    if (IsLeadByte(static_cast<u8>(*text))) {
      if (text[1] == '\0') return false;
      ++text;
    } else if (*text == '\\') {
      return true;
    }
  }
  return false;
}

}  // namespace

int Archive::Open(const std::string& path, int mode) {
  Close();
  if (file.Open(path, mode) != 0) return -1;
  if (ReadDirectory() == -1) {
    // Closing also frees the file, and IsOpen stays false.
    Close();
    return -1;
  }
  return 0;
}

void Archive::Close() {
  directory.Free();
  directorySize = 0;
  cursor = 0;
  file.Close();
}

int Archive::ReadDirectory() {
  if (!file.IsOpen()) return -1;
  directory.Free();
  directorySize = 0;
  cursor = 0;
  if (file.Seek(0, 0) != 0) return -1;
  u8 header[kArchiveHeaderSize] = {};
  u32 moved = 0;
  if (file.Read(header, kArchiveHeaderSize, &moved) == 0) return -1;
  // A header of 4 to 15 bytes passes this check but yields both sizes as 0.
  if (moved < 4 || std::memcmp(header, "QZ-7", 4) != 0) {
    ShowMessageBoxF("%s", Cp932("ファイル形式が違います！").c_str());
    return -1;
  }
  const u32 storedSize = moved < kArchiveHeaderSize ? 0 : ReadLe32(header + 4);
  const u32 unpackedSize = moved < kArchiveHeaderSize ? 0 : ReadLe32(header + 8);
  // Unsigned wraparound: stored 300 and unpacked 1000 give 2^32-700, and adding that to a
  // dataOffset later subtracts 700.
  dataShift = storedSize - unpackedSize;

  // Sizes that the file cannot hold are a read error; they are refused before anything is allocated.
  const u32 fileSize = file.Size();
  const u32 available = fileSize > kArchiveHeaderSize ? fileSize - kArchiveHeaderSize : 0;
  if (storedSize > available ||
      unpackedSize > LzssUnpackedBound(storedSize)) {
    return -1;
  }
  ByteBuffer stored;
  if (stored.Alloc(storedSize) == -1) return -1;
  if (file.Read(stored.data(), storedSize, &moved) == 0 || moved != storedSize) return -1;
  // Each stored byte is complemented before unpacking.
  for (u32 i = 0; i < storedSize; ++i) stored.data()[i] = static_cast<u8>(~stored.data()[i]);
  if (directory.Alloc(unpackedSize) == -1) return -1;
  if (LzssDecompress(storedSize, stored.data(), directory.data(), unpackedSize) != unpackedSize) {
    directory.Free();
    return -1;
  }
  directorySize = unpackedSize;
  cursor = 0;
  return 0;
}

int Archive::ReadFolderRecord(char* name, FolderRecord* record) {
  // Checking the cursor first keeps the subtraction from wrapping; the second check requires the
  // name to fit.
  if (cursor > directorySize || directorySize - cursor < kFolderRecordSize) return -1;
  const u8* p = directory.data() + cursor;
  const u32 n = p[0];
  if (directorySize - cursor - kFolderRecordSize < n) return -1;
  record->nameLength = p[0];
  record->filesSize = ReadLe32(p + 4);
  record->subfoldersSize = ReadLe32(p + 8);
  std::memcpy(name, p + kFolderRecordSize, n);
  // The '\' lets a folder name match a path part together with its separator.
  name[n] = '\\';
  name[n + 1] = '\0';
  cursor += kFolderRecordSize + n;
  return 0;
}

int Archive::ReadFileRecord(char* name, FileRecord* record) {
  if (cursor > directorySize || directorySize - cursor < kFileRecordSize) return -1;
  const u8* p = directory.data() + cursor;
  const u32 n = p[0];
  if (directorySize - cursor - kFileRecordSize < n) return -1;
  record->nameLength = p[0];
  record->storage = p[1];
  record->size = ReadLe32(p + 4);
  record->packedSize = ReadLe32(p + 8);
  record->dataOffset = ReadLe32(p + 12);
  std::memcpy(name, p + kFileRecordSize, n);
  name[n] = '\0';
  cursor += kFileRecordSize + n;
  return 0;
}

i64 Archive::FindInFolder(const char* rest, u64 limit, const char** inner, u64* folderEnd) {
  char name[kNameBufferSize];
  FolderRecord folder;
  if (ReadFolderRecord(name, &folder) == -1) return kWalkDamaged;
  const u64 start = cursor;
  const u64 filesEnd = start + folder.filesSize;
  // Kept in u64 so that two u32 sizes cannot wrap; a folder reaching past its enclosing limit
  // counts as damaged.
  const u64 end = filesEnd + folder.subfoldersSize;
  if (end > limit) return kWalkDamaged;

  UpperCaseAscii(name);
  // The prefix includes the '\': folder DATA matches the 5 bytes "DATA\" of "DATA\PIC\A.K12".
  // BoundedLength keeps the read within rest.
  const std::size_t prefix = folder.nameLength + 1u;
  if (BoundedLength(rest, prefix) < prefix || std::memcmp(name, rest, prefix) != 0) {
    cursor = static_cast<u32>(end);
    return kWalkNotFound;
  }
  rest += prefix;

  if (HasSeparator(rest)) {
    // A folder without subfolders cannot hold a deeper path.
    if (filesEnd >= end) {
      cursor = static_cast<u32>(end);
      return kWalkNotFound;
    }
    cursor = static_cast<u32>(filesEnd);
    *inner = rest;
    *folderEnd = end;
    return kWalkDescend;
  }

  const std::size_t restLength = std::strlen(rest);
  cursor = static_cast<u32>(start);
  while (cursor < filesEnd) {
    const u32 at = cursor;
    FileRecord record;
    // A file record that runs past the file list counts as damage.
    if (ReadFileRecord(name, &record) == -1 || cursor > filesEnd) return kWalkDamaged;
    UpperCaseAscii(name);
    // Comparing lengths first keeps A.K12 from matching A.K12X.
    if (record.nameLength == restLength && std::memcmp(name, rest, restLength) == 0) return at;
  }
  cursor = static_cast<u32>(end);
  return kWalkNotFound;
}

i64 Archive::Find(const char* path) {
  cursor = 0;
  if (!IsOpen()) return kWalkNotFound;
  std::string upper = path;
  UpperCaseAscii(upper.data());

  // The walk goes down one folder per path part without recursion: each folder whose subfolders
  // are being walked keeps its end and the rest of the path inside it. Only the root folder is
  // looked at on the top level.
  struct Level {
    u64 end;
    const char* rest;
  };
  std::vector<Level> levels;
  const char* rest = upper.c_str();
  u64 limit = directorySize;
  for (;;) {
    const char* inner = nullptr;
    u64 end = 0;
    // With the cursor at the limit, no sibling folders are left at this level.
    const i64 result = cursor >= limit ? kWalkNotFound : FindInFolder(rest, limit, &inner, &end);
    if (result == kWalkDescend) {
      levels.push_back({end, inner});
    } else if (result != kWalkNotFound) {
      return result;
    } else {
      // Not in that folder: on to the next subfolder of the folder around it, or up a level.
      while (!levels.empty() && cursor >= levels.back().end) {
        cursor = static_cast<u32>(levels.back().end);
        levels.pop_back();
      }
      if (levels.empty()) return kWalkNotFound;
    }
    rest = levels.back().rest;
    limit = levels.back().end;
  }
}

i64 Archive::FindEntry(const char* path) {
  const i64 found = Find(path);
  // Both walk codes become -1.
  return found < 0 ? -1 : found;
}

int Archive::ReadFile(const char* path, u8** data, u32* size) {
  *data = nullptr;
  *size = 0;
  const i64 found = Find(path);
  if (found == kWalkNotFound) return kArchiveNotFound;
  if (found == kWalkDamaged) return kArchiveReadFailed;
  cursor = static_cast<u32>(found);
  char name[kNameBufferSize];
  FileRecord record;
  // Read only for its size; ReadEntry reads the record again itself.
  ReadFileRecord(name, &record);
  u8* block = ReadEntry(static_cast<u32>(found));
  if (!block) return kArchiveReadFailed;
  *data = block;
  *size = record.size;
  return kArchiveReadOk;
}

u8* Archive::ReadEntry(u32 recordPosition) {
  cursor = recordPosition;
  char name[kNameBufferSize];
  FileRecord record;
  if (ReadFileRecord(name, &record) == -1) return nullptr;
  if (record.storage != kStorageStored && record.storage != kStoragePacked) return nullptr;
  // u32 arithmetic, as described at dataShift; the seek must land exactly on the offset.
  const u32 offset = record.dataOffset + dataShift;
  if (file.Seek(offset, 0) != static_cast<long long>(offset)) return nullptr;

  // Sizes that the file cannot hold are refused before anything is allocated.
  const u32 fileSize = file.Size();
  const u32 available = fileSize >= offset ? fileSize - offset : 0;
  const bool packed = record.storage == kStoragePacked;
  if (packed ? (record.packedSize > available || record.size > LzssUnpackedBound(record.packedSize))
             : record.size > available) {
    return nullptr;
  }

  // One extra byte for the NUL, so even a size of 0 gets a 1-byte block.
  u8* block = static_cast<u8*>(std::malloc(static_cast<std::size_t>(record.size) + 1));
  if (!block) {
    NoteAllocFailure();
    return nullptr;
  }
  bool ok = false;
  u32 moved = 0;
  if (!packed) {
    ok = file.Read(block, record.size, &moved) == 1 && moved == record.size;
  } else {
    ByteBuffer stream;
    ok = stream.Alloc(record.packedSize) == 0 &&
         file.Read(stream.data(), record.packedSize, &moved) == 1 && moved == record.packedSize &&
         LzssDecompress(record.packedSize, stream.data(), block, record.size) == record.size;
  }
  if (!ok) {
    std::free(block);
    return nullptr;
  }
  block[record.size] = 0;
  return block;
}
