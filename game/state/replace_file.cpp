#include "game/state/replace_file.h"

#include "engine/file.h"
#include "platform/files.h"

std::string ReplacementPath(const std::string& path) { return path + ".tmp"; }

int WriteReplacement(const std::string& path, std::initializer_list<FilePart> parts) {
  const std::string temporary = ReplacementPath(path);
  File file;
  if (file.Open(temporary, 4) != 0) return 1;
  bool written = true;
  for (const FilePart& part : parts) {
    if (part.size > 0 && file.Write(part.data, part.size) != 1) {
      written = false;
      break;
    }
  }
  // On the disk before it can take the old file's name, so that a crash never leaves a name on an
  // empty or partial file.
  if (written && file.Flush() != 0) written = false;
  if (file.Close() != 0) written = false;
  if (!written) {
    DiscardReplacement(path);
    return 1;
  }
  return 0;
}

int CommitReplacement(const std::string& path) {
  if (plat::RenameFile(ReplacementPath(path), path)) return 0;
  DiscardReplacement(path);
  return 1;
}

void DiscardReplacement(const std::string& path) { plat::RemoveFile(ReplacementPath(path)); }

int ReplaceFile(const std::string& path, std::initializer_list<FilePart> parts) {
  if (WriteReplacement(path, parts) != 0) return 1;
  return CommitReplacement(path);
}
