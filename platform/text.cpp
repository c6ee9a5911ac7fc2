#include "platform/text.h"

#include <iconv.h>

#include <cerrno>

namespace plat {
namespace {

bool IsCp932Lead(unsigned char byte) { return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC); }
bool IsCp932Trail(unsigned char byte) { return byte >= 0x40 && byte <= 0xFC && byte != 0x7F; }

// Length of the malformed or unconvertible character at the start of `rest`: a two-byte character
// of code page 932 counts whole, so its second byte is not read as a character of its own.
std::size_t Cp932CharLength(std::string_view rest) {
  const auto lead = static_cast<unsigned char>(rest[0]);
  if (rest.size() >= 2 && IsCp932Lead(lead) && IsCp932Trail(static_cast<unsigned char>(rest[1]))) {
    return 2;
  }
  return 1;
}

// Length of the UTF-8 character at the start of `rest` that did not convert: a whole sequence, or
// for a malformed one its lead byte with the continuation bytes that follow it.
std::size_t Utf8CharLength(std::string_view rest) {
  const auto lead = static_cast<unsigned char>(rest[0]);
  std::size_t length = 1;
  if (lead >= 0xC2 && lead <= 0xDF) length = 2;
  else if (lead >= 0xE0 && lead <= 0xEF) length = 3;
  else if (lead >= 0xF0 && lead <= 0xF4) length = 4;
  std::size_t taken = 1;
  while (taken < length && taken < rest.size() && (static_cast<unsigned char>(rest[taken]) & 0xC0) == 0x80) {
    ++taken;
  }
  return taken;
}

// Converts through iconv; a character that does not convert becomes '?' and the rest goes on.
std::string Convert(std::string_view input, const char* to, const char* from,
                    std::size_t (*badLength)(std::string_view)) {
  std::string output;
  iconv_t cd = iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) return std::string(input);
  output.reserve(input.size() * 3 / 2 + 4);
  char buffer[256];
  std::size_t pos = 0;
  while (pos < input.size()) {
    char* in = const_cast<char*>(input.data() + pos);
    std::size_t inLeft = input.size() - pos;
    char* out = buffer;
    std::size_t outLeft = sizeof buffer;
    const std::size_t result = iconv(cd, &in, &inLeft, &out, &outLeft);
    const int error = errno;
    output.append(buffer, static_cast<std::size_t>(out - buffer));
    pos = input.size() - inLeft;
    if (result != static_cast<std::size_t>(-1)) continue;
    if (error == E2BIG) continue;
    // EILSEQ or EINVAL: a character that is malformed, cut off or has no equivalent.
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    output.push_back('?');
    pos += badLength(input.substr(pos));
  }
  iconv_close(cd);
  return output;
}

}  // namespace

std::string Cp932ToUtf8(std::string_view cp932) { return Convert(cp932, "UTF-8", "CP932", &Cp932CharLength); }

std::string Utf8ToCp932(std::string_view utf8) { return Convert(utf8, "CP932", "UTF-8", &Utf8CharLength); }

}  // namespace plat
