// Writes .qz7 archives: a 16-byte header, the folder tree's directory LZSS-packed with every byte
// complemented, then the entries, stored or packed.
#pragma once

#include <string>
#include <vector>

#include "engine/types.h"

struct ArchiveFile {
  std::string path;  // code page 932, parts joined by '\'; the first part is the root folder
  std::vector<u8> data;
  bool packed = false;
};

// The archive bytes. Every path starts with the root folder's name; a root without files may be
// given on its own so that an archive holds an empty root folder. Files keep the given order
// within their folders; folders appear in the order of their first file.
std::vector<u8> BuildArchive(const std::string& root, const std::vector<ArchiveFile>& files);
