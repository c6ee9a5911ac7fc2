#pragma once

#include <string>
#include <string_view>

namespace plat {

// Conversions between the game's code page 932 bytes and UTF-8. Bytes that do not convert become '?'.
std::string Cp932ToUtf8(std::string_view cp932);
std::string Utf8ToCp932(std::string_view utf8);

}  // namespace plat
