// What the data kit writes: the archives with their root folders, and one table of entries
// (archive, path inside it, how it is stored, the function that makes its bytes). A scene that
// needs pictures adds its lines to the entry table.
#pragma once

#include <vector>

#include "engine/types.h"

struct KitArchive {
  const char* file;  // beside the programs
  const char* root;  // the root folder inside
};

struct KitEntry {
  const char* archive;
  const char* path;  // UTF-8, parts joined by '\'
  bool packed;
  std::vector<u8> (*make)();
};

extern const std::vector<KitArchive> kKitArchives;
extern const std::vector<KitEntry> kKitEntries;
