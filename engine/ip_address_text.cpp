/*
 * Loosely checks IP address text: 0 for 8 to 15 characters of digits and dots, else 1.
 */
#include <cstring>

#include "engine/dialogs.h"

int CheckIpAddressText(const char* text) {
  const std::size_t length = std::strlen(text);
  if (length < 8 || length > 15) return 1;
  for (std::size_t i = 0; i < length; ++i) {
    if (!((text[i] >= '0' && text[i] <= '9') || text[i] == '.')) return 1;
  }
  return 0;
}
