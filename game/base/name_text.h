// The name being typed in the name entry: at most 12 bytes of code page 932 in a 14-byte field.
#pragma once

#include <cstddef>

constexpr std::size_t kNameFieldSize = 14;
constexpr std::size_t kMaxNameBytes = 12;

// The length of the name, never past the field's end.
std::size_t NameLength(const char (&name)[kNameFieldSize]);
// Appends a two-byte character: 0, or 1 when it would make the name longer than 12 bytes.
int AppendNameCharacter(char (&name)[kNameFieldSize], const char* character);
// Removes the last whole character (two bytes after a lead byte, else one): 0, or 1 when empty.
int RemoveLastNameCharacter(char (&name)[kNameFieldSize]);
