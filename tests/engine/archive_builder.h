// Builds .qz7 archives for tests, written from the format: a folder tree from '\'-separated paths,
// or a directory given byte for byte.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/lzss.h"
#include "engine/types.h"
#include "tests/engine/k12_builder.h"
#include "tests/platform/temp_folder.h"

// One file to put in the archive. The path is split on backslashes: the first part names the root
// folder, the middle parts name folders, and the last part names the file. Any storage value other
// than 1 is copied in raw.
struct TestEntry {
  std::string path;  // "ROOT\\folder\\name", bytes as they go into the archive
  std::string data;
  int storage = 0;   // 0 stored, 1 packed
};

// The directory is the folder records written by Serialise. The data area holds every entry's
// bytes, packed or raw, in the order of the entries.
struct TestArchive {
  std::vector<u8> directory;  // unpacked
  std::vector<u8> data;       // the entry area behind the directory
};

namespace test_archive {

// The entry field is an index into the entries vector, and also into the dataPos and packedSizes
// vectors that Serialise receives.
struct FileNode {
  std::string name;
  int entry;
};
struct FolderNode {
  std::string name;
  std::vector<FileNode> files;
  std::vector<FolderNode> folders;
};

// Returns the child folder with exactly this name, appending an empty one if there is none. The
// reference stays valid only until another child is appended to the same parent, so callers take a
// fresh one each time.
inline FolderNode& Child(FolderNode& parent, const std::string& name) {
  for (FolderNode& f : parent.folders) {
    if (f.name == name) return f;
  }
  parent.folders.push_back({name, {}, {}});
  return parent.folders.back();
}

// Lead bytes 0x81–0x9F and 0xE0–0xFC take the next byte with them, so a 0x5C trail byte stays
// inside the name. For example, "ROOT\\a\\b.dat" gives {"ROOT", "a", "b.dat"}. An empty path gives
// one empty part, and a trailing separator gives an empty last part.
inline std::vector<std::string> Split(const std::string& path) {
  // The second byte of a two-byte character may be 0x5C and is no separator.
  std::vector<std::string> parts(1);
  for (std::size_t i = 0; i < path.size(); ++i) {
    const u8 c = static_cast<u8>(path[i]);
    if ((c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC)) {
      parts.back() += path.substr(i, 2);
      ++i;
    } else if (c == '\\') {
      parts.emplace_back();
    } else {
      parts.back() += path[i];
    }
  }
  return parts;
}

// Only the name's length is written, as one byte, so a name longer than 255 bytes has its length
// wrapped.
inline void PutRecordHead(std::vector<u8>& out, const std::string& name) { out.push_back(static_cast<u8>(name.size())); }

// Serialises a folder; file records get their data offsets relative to the data area for now.
inline void Serialise(const FolderNode& folder, const std::vector<TestEntry>& entries,
                      const std::vector<u32>& dataPos, const std::vector<u32>& packedSizes,
                      std::vector<u8>& out, std::vector<std::size_t>& offsetFields) {
  std::vector<u8> files;
  for (const FileNode& f : folder.files) {
    const TestEntry& e = entries[static_cast<std::size_t>(f.entry)];
    PutRecordHead(files, f.name);
    files.push_back(static_cast<u8>(e.storage));
    files.push_back(0xAA);
    files.push_back(0xBB);
    PutLe32(files, static_cast<u32>(e.data.size()));
    PutLe32(files, packedSizes[static_cast<std::size_t>(f.entry)]);
    // This is where the data-offset field will sit in out once the folder is written. That
    // position is the 12-byte folder header, then the folder's name, then the file bytes so far.
    // Each file record is a length byte, storage, two filler bytes, size and packed size, so the
    // field lands 12 bytes into the record.
    offsetFields.push_back(out.size() + 12 + folder.name.size() + files.size());
    PutLe32(files, dataPos[static_cast<std::size_t>(f.entry)]);
    files.insert(files.end(), f.name.begin(), f.name.end());
  }
  std::vector<u8> subs;
  std::vector<std::size_t> subFields;
  // Subfolders are written into their own buffer, with field positions relative to that buffer.
  // Those positions are shifted by subsStart at the end.
  for (const FolderNode& sub : folder.folders) Serialise(sub, entries, dataPos, packedSizes, subs, subFields);
  PutRecordHead(out, folder.name);
  out.push_back(0x11);
  out.push_back(0x22);
  out.push_back(0x33);
  // These are byte lengths of the file-record and subfolder-record areas, not counts.
  PutLe32(out, static_cast<u32>(files.size()));
  PutLe32(out, static_cast<u32>(subs.size()));
  out.insert(out.end(), folder.name.begin(), folder.name.end());
  const std::size_t subsStart = out.size() + files.size();
  out.insert(out.end(), files.begin(), files.end());
  out.insert(out.end(), subs.begin(), subs.end());
  for (std::size_t field : subFields) offsetFields.push_back(subsStart + field);
}

}  // namespace test_archive

// Lays out the entries under one root folder (the first part of every path).
inline TestArchive BuildTestArchive(const std::vector<TestEntry>& entries) {
  using namespace test_archive;
  // entries.at(0) throws std::out_of_range on an empty list. The first parts of the later paths
  // are never looked at.
  FolderNode root{Split(entries.at(0).path)[0], {}, {}};
  TestArchive archive;
  std::vector<u32> dataPos;
  std::vector<u32> packedSizes;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const std::vector<std::string> parts = Split(entries[i].path);
    FolderNode* folder = &root;
    for (std::size_t k = 1; k + 1 < parts.size(); ++k) folder = &Child(*folder, parts[k]);
    folder->files.push_back({parts.back(), static_cast<int>(i)});
    // The data position is relative to the start of the data area; BuildTestArchive adds the base
    // to it later.
    dataPos.push_back(static_cast<u32>(archive.data.size()));
    const std::string& d = entries[i].data;
    if (entries[i].storage == 1) {
      // The buffer is sized by LzssPackedBound and then shrunk to the length LzssCompress returns.
      std::vector<u8> packed(LzssPackedBound(static_cast<u32>(d.size())));
      packed.resize(LzssCompress(static_cast<u32>(d.size()), reinterpret_cast<const u8*>(d.data()), packed.data()));
      packedSizes.push_back(static_cast<u32>(packed.size()));
      archive.data.insert(archive.data.end(), packed.begin(), packed.end());
    } else {
      packedSizes.push_back(0);
      archive.data.insert(archive.data.end(), d.begin(), d.end());
    }
  }
  std::vector<std::size_t> offsetFields;
  Serialise(root, entries, dataPos, packedSizes, archive.directory, offsetFields);
  // Offsets are written as if the directory were stored unpacked right behind the header.
  const u32 base = 16 + static_cast<u32>(archive.directory.size());
  for (std::size_t field : offsetFields) {
    u32 v = 0;
    // Each recorded field is read as little-endian, has the base added, and is written back in
    // place.
    for (int i = 0; i < 4; ++i) v |= static_cast<u32>(archive.directory[field + i]) << (8 * i);
    v += base;
    for (int i = 0; i < 4; ++i) archive.directory[field + i] = static_cast<u8>(v >> (8 * i));
  }
  return archive;
}

// The archive file: header, complemented LZSS directory, data area.
inline std::vector<u8> ArchiveBytes(const TestArchive& archive, const char* magic = "QZ-7") {
  // The header is four magic bytes, the packed directory length, the unpacked directory length and
  // a fixed word. Every byte of the packed directory is then stored complemented.
  std::vector<u8> packed(LzssPackedBound(static_cast<u32>(archive.directory.size())));
  packed.resize(LzssCompress(static_cast<u32>(archive.directory.size()), archive.directory.data(), packed.data()));
  std::vector<u8> out(magic, magic + 4);
  PutLe32(out, static_cast<u32>(packed.size()));
  PutLe32(out, static_cast<u32>(archive.directory.size()));
  PutLe32(out, 0xDEADBEEF);
  for (u8 b : packed) out.push_back(static_cast<u8>(~b));
  out.insert(out.end(), archive.data.begin(), archive.data.end());
  return out;
}

// Creates or truncates the file. Open and write errors are not reported.
inline void WriteBytes(const std::filesystem::path& path, const std::vector<u8>& bytes) {
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                              static_cast<std::streamsize>(bytes.size()));
}
