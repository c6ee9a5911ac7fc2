// The archive's directory walk and entry reader on any file: open it, list every record the walk
// can reach, and read a few paths and every file record's entry.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>

#include "engine/archive.h"

namespace {

const std::string& ArchivePath() {
  static const std::string path =
      (std::filesystem::temp_directory_path() / ("fuzz_archive_" + std::to_string(std::random_device{}()) + ".qz7")).string();
  return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::FILE* f = std::fopen(ArchivePath().c_str(), "wb");
  if (!f) return 0;
  std::fwrite(data, 1, size, f);
  std::fclose(f);

  Archive archive;
  if (archive.Open(ArchivePath(), 2) != 0) return 0;
  static const char* const kPaths[] = {"Data3\\ver.txt", "DATA3\\SUB\\X.K12", "A\\B", "A\\B\\C\\D", "\x83\x5C\\x"};
  for (const char* path : kPaths) {
    u8* block = nullptr;
    u32 bytes = 0;
    if (archive.ReadFile(path, &block, &bytes) == kArchiveReadOk) {
      if (block[bytes] != 0) std::abort();
      std::free(block);
    }
    archive.FindEntry(path);
  }
  // Every position that parses as a file record, read as an entry.
  char name[Archive::kNameBufferSize];
  for (u32 at = 0; at < archive.directorySize && at < 4096; ++at) {
    archive.cursor = at;
    FileRecord record;
    if (archive.ReadFileRecord(name, &record) == 0) std::free(archive.ReadEntry(at));
  }
  return 0;
}
