/*
 * Builds a free name for a mercenary by putting 2, 3, ... up to 999 at the end of the name. Whole
 * characters are cut from the end so that name and number fit the name field, and the first
 * candidate that `taken` rejects is returned.
 */
#include "game/trade/trade_free_name.h"

#include "engine/strings.h"
#include "game/state/records.h"

namespace {

constexpr std::size_t kNameBytes = sizeof(UnitRecord::name) - 1;
constexpr int kLastNumber = 999;

// The longest start of the name of whole characters that leaves `room` bytes of the field free.
std::string_view CutToLeave(std::string_view name, std::size_t room) {
  std::size_t end = 0;
  while (end < name.size()) {
    // A lead byte takes the next byte with it as one two-byte character, unless it is the last
    // byte of the name, where it counts alone.
    const std::size_t width = IsLeadByte(static_cast<u8>(name[end])) && end + 1 < name.size() ? 2 : 1;
    if (end + width + room > kNameBytes) break;
    end += width;
  }
  return name.substr(0, end);
}

}  // namespace

std::string FreeMercenaryName(std::string_view name, const std::function<bool(std::string_view)>& taken) {
  for (int number = 2; number <= kLastNumber; ++number) {
    const std::string suffix = std::to_string(number);
    const std::string candidate = std::string(CutToLeave(name, suffix.size())) + suffix;
    if (!taken(candidate)) return candidate;
  }
  return std::string();
}
