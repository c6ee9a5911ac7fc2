// ktool ls ARCHIVE and ktool cat ARCHIVE PATH.
#include <cstdio>
#include <cstdlib>

#include "engine/archive.h"
#include "tools/ktool/commands.h"

namespace {

void OpenOrFail(Archive& archive, const std::string& path) {
  if (archive.Open(path, 2) != 0) throw ToolError("cannot read the archive " + path);
}

// Lists the folder at the cursor and everything inside it, depth first.
void ListFolder(Archive& archive, const std::string& prefix, u64 limit) {
  char name[Archive::kNameBufferSize];
  FolderRecord folder;
  if (archive.ReadFolderRecord(name, &folder) == -1) throw ToolError("damaged directory");
  const u64 filesEnd = static_cast<u64>(archive.cursor) + folder.filesSize;
  const u64 end = filesEnd + folder.subfoldersSize;
  if (end > limit) throw ToolError("damaged directory");
  const std::string path = prefix + std::string(name, folder.nameLength + 1u);
  while (archive.cursor < filesEnd) {
    FileRecord file;
    if (archive.ReadFileRecord(name, &file) == -1 || archive.cursor > filesEnd) throw ToolError("damaged directory");
    const char* storage = file.storage == kStorageStored ? "stored" : file.storage == kStoragePacked ? "packed" : "unknown";
    std::printf("%s %u %s\n", ToUtf8(path + std::string(name, file.nameLength)).c_str(), file.size, storage);
  }
  archive.cursor = static_cast<u32>(filesEnd);
  while (archive.cursor < end) ListFolder(archive, path, end);
}

}  // namespace

int ListArchive(const Args& args) {
  Archive archive;
  OpenOrFail(archive, args[0]);
  archive.cursor = 0;
  while (archive.cursor < archive.directorySize) ListFolder(archive, "", archive.directorySize);
  return std::fflush(stdout) == 0 ? 0 : 1;
}

int CatArchiveFile(const Args& args) {
  Archive archive;
  OpenOrFail(archive, args[0]);
  u8* data = nullptr;
  u32 size = 0;
  const int result = archive.ReadFile(ToGameText(args[1]).c_str(), &data, &size);
  if (result == kArchiveNotFound) throw ToolError(args[1] + " not found in " + args[0]);
  if (result != kArchiveReadOk) throw ToolError("cannot read " + args[1] + ": the archive is damaged");
  const std::vector<u8> bytes(data, data + size);
  std::free(data);
  WriteOutput(bytes);
  return 0;
}
