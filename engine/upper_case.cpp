/*
 * Upper-cases a to z in place, skipping the byte after each lead byte; a lead byte just before the
 * terminator ends the loop.
 */
#include "engine/strings.h"
#include "engine/surface.h"

void UpperCaseAscii(char* text) {
  for (std::size_t i = 0; text[i] != '\0'; ++i) {
    const u8 c = static_cast<u8>(text[i]);
    if (IsLeadByte(c)) {
      if (text[i + 1] == '\0') return;
      ++i;
    } else if (c >= 'a' && c <= 'z') {
      text[i] = static_cast<char>(c - 'a' + 'A');
    }
  }
}
