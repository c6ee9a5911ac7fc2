/*
 * Builds an archive image in memory from files whose backslash paths all begin with a common root
 * folder. Each file's bytes are appended to a data area in input order, LZSS-packed when the file
 * asks for it, and the file is filed into a folder tree. The tree is then written twice by the
 * recursive writer: once to learn the directory's size, then with the real base so offsets are
 * absolute. The output is a 16-byte header, the packed directory with each byte inverted, and the
 * data area.
 */
#include "tools/datakit/archive_writer.h"

#include <stdexcept>

#include "engine/le_bytes.h"
#include "engine/lzss.h"
#include "engine/strings.h"

namespace {

// The file indexes keep the order of the input list.
struct Folder {
  std::string name;
  std::vector<std::size_t> files;  // indexes into the file list
  std::vector<Folder> folders;
};

// Splits at '\', never at the second byte of a two-byte character.
std::vector<std::string> SplitPath(const std::string& path) {
  std::vector<std::string> parts(1);
  for (std::size_t i = 0; i < path.size(); ++i) {
    if (IsLeadByte(static_cast<u8>(path[i])) && i + 1 < path.size()) {
      parts.back() += path.substr(i, 2);
      ++i;
    } else if (path[i] == '\\') {
      parts.emplace_back();
    } else {
      parts.back() += path[i];
    }
  }
  return parts;
}

// Finds a child by exact name, or appends a new one. References to earlier siblings may be
// invalidated by the push_back.
Folder& Subfolder(Folder& parent, const std::string& name) {
  for (Folder& f : parent.folders) {
    if (f.name == name) return f;
  }
  parent.folders.push_back(Folder{name, {}, {}});
  return parent.folders.back();
}

void Put32(std::vector<u8>& out, u32 v) {
  out.resize(out.size() + 4);
  WriteLe32(&out[out.size() - 4], v);
}

std::string LastPart(const std::string& path) { return SplitPath(path).back(); }

struct Entry {
  u32 size, packedSize, offset;  // offset inside the data area
  bool packed;
};

// A folder is 12 header bytes (name length, three zeros, records size, subfolders size), then its
// name, its file records, and its subfolders. Each record is 16 bytes plus the name. For example,
// folder "A" holding file "b.x" takes 12 + 1 + 16 + 3 = 32 bytes.
void WriteFolder(const Folder& folder, const std::vector<ArchiveFile>& files, const std::vector<Entry>& entries,
                 u32 dataBase, std::vector<u8>& out) {
  std::vector<u8> records;
  for (std::size_t i : folder.files) {
    const std::string name = LastPart(files[i].path);
    // The name length fits a byte because BuildArchive rejects parts over 255 bytes.
    records.insert(records.end(), {static_cast<u8>(name.size()), static_cast<u8>(entries[i].packed ? 1 : 0), 0, 0});
    Put32(records, entries[i].size);
    Put32(records, entries[i].packedSize);
    Put32(records, dataBase + entries[i].offset);
    records.insert(records.end(), name.begin(), name.end());
  }
  std::vector<u8> subfolders;
  // Subfolders go into their own buffer first so their total size can precede them.
  for (const Folder& sub : folder.folders) WriteFolder(sub, files, entries, dataBase, subfolders);
  out.insert(out.end(), {static_cast<u8>(folder.name.size()), 0, 0, 0});
  Put32(out, static_cast<u32>(records.size()));
  Put32(out, static_cast<u32>(subfolders.size()));
  out.insert(out.end(), folder.name.begin(), folder.name.end());
  out.insert(out.end(), records.begin(), records.end());
  out.insert(out.end(), subfolders.begin(), subfolders.end());
}

std::vector<u8> Pack(const std::vector<u8>& data) {
  // The buffer is sized to the worst case, then shrunk to the bytes actually written.
  std::vector<u8> packed(LzssPackedBound(static_cast<u32>(data.size())));
  packed.resize(LzssCompress(static_cast<u32>(data.size()), data.data(), packed.data()));
  return packed;
}

}  // namespace

std::vector<u8> BuildArchive(const std::string& root, const std::vector<ArchiveFile>& files) {
  Folder tree{root, {}, {}};
  std::vector<Entry> entries;
  std::vector<u8> data;
  for (std::size_t i = 0; i < files.size(); ++i) {
    const std::vector<std::string> parts = SplitPath(files[i].path);
    // Needs at least the root plus a file name. Parts between them become folders.
    if (parts.size() < 2 || parts[0] != root) throw std::runtime_error("path outside the root: " + files[i].path);
    for (const std::string& part : parts) {
      if (part.empty() || part.size() > 255) throw std::runtime_error("bad path part in " + files[i].path);
    }
    Folder* folder = &tree;
    for (std::size_t k = 1; k + 1 < parts.size(); ++k) folder = &Subfolder(*folder, parts[k]);
    folder->files.push_back(i);
    // The offset is the data size before this file is appended, so it is relative to the data
    // area. packedSize stays 0 for unpacked files.
    Entry e{static_cast<u32>(files[i].data.size()), 0, static_cast<u32>(data.size()), files[i].packed};
    if (files[i].packed) {
      const std::vector<u8> packed = Pack(files[i].data);
      e.packedSize = static_cast<u32>(packed.size());
      data.insert(data.end(), packed.begin(), packed.end());
    } else {
      data.insert(data.end(), files[i].data.begin(), files[i].data.end());
    }
    entries.push_back(e);
  }
  // Offsets are counted as if the directory were stored unpacked right behind the header, so the
  // directory's size is needed first; it does not depend on the offsets' values.
  std::vector<u8> probe;
  // Every field has a fixed width, so base 0 gives the same size as the real base.
  WriteFolder(tree, files, entries, 0, probe);
  std::vector<u8> directory;
  // 16 is the header: magic, stored directory size, unpacked directory size, and a zero word.
  WriteFolder(tree, files, entries, 16 + static_cast<u32>(probe.size()), directory);

  const std::vector<u8> stored = Pack(directory);
  std::vector<u8> out{'Q', 'Z', '-', '7'};
  Put32(out, static_cast<u32>(stored.size()));
  Put32(out, static_cast<u32>(directory.size()));
  Put32(out, 0);
  // Only the directory is inverted. The data area follows unchanged.
  for (u8 b : stored) out.push_back(static_cast<u8>(~b));
  out.insert(out.end(), data.begin(), data.end());
  return out;
}
