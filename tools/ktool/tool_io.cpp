#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "engine/strings.h"
#include "platform/text.h"
#include "tools/ktool/commands.h"

std::vector<u8> ReadInput(const std::string& path) {
  if (path == "-") {
    std::vector<u8> bytes;
    u8 chunk[65536];
    std::size_t n;
    while ((n = std::fread(chunk, 1, sizeof chunk, stdin)) > 0) bytes.insert(bytes.end(), chunk, chunk + n);
    return bytes;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) throw ToolError("cannot open " + path);
  return std::vector<u8>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void WriteOutput(const std::vector<u8>& bytes) {
  if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), stdout) != bytes.size()) {
    throw ToolError("cannot write to standard output");
  }
  if (std::fflush(stdout) != 0) throw ToolError("cannot write to standard output");
}

std::string ToGameText(const std::string& utf8) { return Cp932(utf8); }
std::string ToUtf8(const std::string& cp932) { return plat::Cp932ToUtf8(cp932); }

long ParseNumber(const std::string& option, const std::string& text, long low, long high) {
  char* end = nullptr;
  const long value = std::strtol(text.c_str(), &end, 10);
  if (text.empty() || *end != '\0' || value < low || value > high) {
    throw UsageError(option + " takes a number from " + std::to_string(low) + " to " + std::to_string(high));
  }
  return value;
}
