/*
 * Byte-string helpers for code page 932 text. Their walks step over both bytes of a two-byte
 * character, so a trail byte is never taken for a separator or a cut point.
 */
#include "engine/strings.h"

#include <cstring>

#include "platform/text.h"

int FindChar(const char* text, char ch) {
  int i = 0;
  while (text[i] && text[i] != ch) ++i;
  return i;
}

// Only equality is reported; the order strcmp finds is dropped.
int CompareStrings(const char* a, const char* b) { return std::strcmp(a, b) == 0 ? 0 : -1; }

int CutToDirectory(std::string& path) {
  std::size_t cut = 0;
  for (std::size_t i = 0; i < path.size(); ++i) {
    const u8 c = static_cast<u8>(path[i]);
    // A trail byte equal to '\' or '/' is skipped together with its lead.
    if (IsLeadByte(c) && i + 1 < path.size()) {
      ++i;
      continue;
    }
    if (c == '\\' || c == '/') cut = i + 1;
  }
  path.resize(cut);
  return static_cast<int>(cut);
}

std::string CopyDirectoryPart(const std::string& path) {
  std::string copy = path;
  CutToDirectory(copy);
  return copy;
}

std::size_t CopyBounded(char* destination, std::size_t capacity, std::string_view source) {
  if (capacity == 0) return 0;
  std::size_t n = 0;
  while (n < source.size() && source[n] != '\0') {
    const u8 c = static_cast<u8>(source[n]);
    const std::size_t width = (IsLeadByte(c) && n + 1 < source.size() && source[n + 1] != '\0') ? 2 : 1;
    // With capacity 4 and "ab" followed by a two-byte character, 2 + 2 > 3 stops the copy at "ab".
    if (n + width > capacity - 1) break;
    n += width;
  }
  if (n > 0) std::memcpy(destination, source.data(), n);
  destination[n] = '\0';
  return n;
}

std::size_t BoundedLength(const char* field, std::size_t capacity) {
  std::size_t n = 0;
  while (n < capacity && field[n] != '\0') ++n;
  return n;
}

std::string Cp932(std::string_view utf8) { return plat::Utf8ToCp932(utf8); }
