// ktool ls ARCHIVE and ktool cat ARCHIVE PATH.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/archive.h"
#include "tools/ktool/commands.h"

namespace {

void OpenOrFail(Archive& archive, const std::string& path) {
  if (archive.Open(path, 2) != 0) throw ToolError("cannot read the archive " + path);
}

const char* StorageName(u8 storage) {
  return storage == kStorageStored ? "stored" : storage == kStoragePacked ? "packed" : "unknown";
}

}  // namespace

// Lists every folder depth first without recursion: each folder whose subfolders are being listed
// keeps its end and the length of the path before its name, so the path is built once and cut back
// on the way up.
int ListArchive(const Args& args) {
  Archive archive;
  OpenOrFail(archive, args[0]);
  struct Level {
    u64 end;
    std::size_t pathLength;
  };
  std::vector<Level> levels;
  std::string path;
  char name[Archive::kNameBufferSize];
  archive.cursor = 0;
  for (;;) {
    while (!levels.empty() && archive.cursor >= levels.back().end) {
      path.resize(levels.back().pathLength);
      levels.pop_back();
    }
    const u64 limit = levels.empty() ? archive.directorySize : levels.back().end;
    if (archive.cursor >= limit) break;

    FolderRecord folder;
    if (archive.ReadFolderRecord(name, &folder) == -1) throw ToolError("damaged directory");
    const u64 filesEnd = static_cast<u64>(archive.cursor) + folder.filesSize;
    const u64 end = filesEnd + folder.subfoldersSize;
    if (end > limit) throw ToolError("damaged directory");
    levels.push_back({end, path.size()});
    path.append(name, folder.nameLength + 1u);
    while (archive.cursor < filesEnd) {
      FileRecord file;
      if (archive.ReadFileRecord(name, &file) == -1 || archive.cursor > filesEnd) throw ToolError("damaged directory");
      std::printf("%s %u %s\n", ToUtf8(path + std::string(name, file.nameLength)).c_str(), file.size,
                  StorageName(file.storage));
    }
    archive.cursor = static_cast<u32>(filesEnd);
  }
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
