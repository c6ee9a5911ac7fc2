#include "game/base/name_text.h"

#include <cstring>

#include "engine/strings.h"

std::size_t NameLength(const char (&name)[kNameFieldSize]) { return BoundedLength(name, kNameFieldSize); }

int AppendNameCharacter(char (&name)[kNameFieldSize], const char* character) {
  const std::size_t length = NameLength(name);
  if (length + 2 > kMaxNameBytes) return 1;
  name[length] = character[0];
  name[length + 1] = character[1];
  name[length + 2] = '\0';
  return 0;
}

int RemoveLastNameCharacter(char (&name)[kNameFieldSize]) {
  const std::size_t length = NameLength(name);
  if (length == 0) return 1;
  // Names of renamed units may mix one-byte characters in, so the last character is found from the
  // start rather than taken as the last two bytes.
  std::size_t last = 0;
  for (std::size_t i = 0; i < length;) {
    last = i;
    i += IsLeadByte(static_cast<unsigned char>(name[i])) && i + 1 < length ? 2 : 1;
  }
  std::memset(name + last, 0, kNameFieldSize - last);
  return 0;
}
