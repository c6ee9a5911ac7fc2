// Files that are replaced whole: the new bytes go to a temporary file beside the old one, every
// write, the flush to the disk and the close are checked, and only then does the new file take the
// old one's name. A failure at any step leaves the old file as it was.
#pragma once

#include <initializer_list>
#include <string>

#include "engine/types.h"

struct FilePart {
  const void* data;
  u32 size;
};

// The name of the temporary file that stands beside path until it replaces it.
std::string ReplacementPath(const std::string& path);
// Writes the parts in order into the temporary file. 0, or 1 (the temporary file is removed).
int WriteReplacement(const std::string& path, std::initializer_list<FilePart> parts);
// The temporary file takes the name path. 0, or 1 (the temporary file is removed).
int CommitReplacement(const std::string& path);
void DiscardReplacement(const std::string& path);
// WriteReplacement, then CommitReplacement.
int ReplaceFile(const std::string& path, std::initializer_list<FilePart> parts);
