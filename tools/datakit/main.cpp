// The stand-in data kit: writes data.qz7, data2.qz7, data3.qz7 and DATA4.QZ7 into a folder, the
// same bytes on every run.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/strings.h"
#include "tools/datakit/archive_writer.h"
#include "tools/datakit/kit_table.h"

namespace {

// The target is replaced by the rename only after the whole temporary file has been written and
// flushed, so a failed write throws and leaves any earlier archive in place. The inner scope
// closes the stream before the rename.
void WriteFileAtomically(const std::filesystem::path& path, const std::vector<u8>& bytes) {
  const std::filesystem::path temporary = path.string() + ".tmp";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out.flush()) throw std::runtime_error("cannot write " + temporary.string());
  }
  std::filesystem::rename(temporary, path);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: kestrel_datakit OUTPUT_FOLDER\n");
    return 2;
  }
  // Any exception stops the run with status 1, and archives already written in earlier passes stay
  // on disk.
  try {
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    for (const KitArchive& archive : kKitArchives) {
      std::vector<ArchiveFile> files;
      for (const KitEntry& entry : kKitEntries) {
        // Each matching entry's make function is called here, once per run, and its path is passed
        // through Cp932 before going into the archive.
        if (std::string(entry.archive) == archive.file) files.push_back({Cp932(entry.path), entry.make(), entry.packed});
      }
      const std::vector<u8> bytes = BuildArchive(Cp932(archive.root), files);
      WriteFileAtomically(folder / archive.file, bytes);
      std::printf("datakit: %s, %zu files, %zu bytes\n", archive.file, files.size(), bytes.size());
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "datakit: %s\n", e.what());
    return 1;
  }
  return 0;
}
