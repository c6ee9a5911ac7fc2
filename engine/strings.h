// Byte-string helpers for code page 932 text (lead-byte aware) and rectangles.
#pragma once

#include <string>
#include <string_view>

#include "engine/types.h"

// True for the lead byte of a two-byte character of code page 932.
inline bool IsLeadByte(u8 byte) { return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC); }

// Index of the first `ch`, or the length when there is none.
int FindChar(const char* text, char ch);
// 0 when equal byte for byte, else -1.
int CompareStrings(const char* a, const char* b);
// Cuts the path after its last '\' or '/' (a separator that is the second byte of a two-byte
// character does not count; the separator stays); returns the new length.
int CutToDirectory(std::string& path);
// The path up to and including its last separator.
std::string CopyDirectoryPart(const std::string& path);
// Copies at most capacity - 1 bytes and a terminator, never splitting a two-byte character.
// Returns the number of bytes copied (without the terminator).
std::size_t CopyBounded(char* destination, std::size_t capacity, std::string_view source);
// The length of a NUL-terminated string inside a fixed field (capacity when unterminated).
std::size_t BoundedLength(const char* field, std::size_t capacity);

struct Rect {
  i32 x, y, width, height;
};
inline bool PointInRect(i32 x, i32 y, const Rect& r) {
  return r.x <= x && x < r.x + r.width && r.y <= y && y < r.y + r.height;
}

// A UTF-8 literal of the source converted to the game's code page 932.
std::string Cp932(std::string_view utf8);
