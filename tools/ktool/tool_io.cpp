/*
 * Provides the tool's input and output helpers: reading a whole file or standard input under a
 * size cap, writing bytes to standard output, converting text between UTF-8 and CP932, and parsing
 * bounded decimal options. I/O failures throw ToolError and bad option values throw UsageError.
 */
#include <cstdio>
#include <cstdlib>

#include "engine/file.h"
#include "engine/strings.h"
#include "platform/text.h"
#include "tools/ktool/commands.h"

std::vector<u8> ReadInput(const std::string& path, u64 limit) {
  // Files open through the game's file layer, which refuses a FIFO or a device at once instead of
  // waiting on it. At most limit + 1 bytes are read, whatever size the file claims.
  File file;
  if (path != "-" && file.Open(path, 2) != 0) throw ToolError("cannot open " + path + " (or it is not a regular file)");
  std::vector<u8> bytes;
  u8 chunk[65536];
  for (;;) {
    // Room is at least 1, because the loop throws as soon as the size passes limit; with limit 10,
    // an 11-byte input gives room 11, then size 11 > 10 throws.
    const u64 room = limit + 1 - bytes.size();
    const u32 want = static_cast<u32>(room < sizeof chunk ? room : sizeof chunk);
    std::size_t n = 0;
    if (path == "-") {
      n = std::fread(chunk, 1, want, stdin);
      if (n == 0 && std::ferror(stdin)) throw ToolError("cannot read standard input");
    } else {
      u32 moved = 0;
      if (file.Read(chunk, want, &moved) != 1) throw ToolError("cannot read " + path);
      n = moved;
    }
    // A zero-byte read ends the input, so an empty file returns an empty vector.
    if (n == 0) return bytes;
    bytes.insert(bytes.end(), chunk, chunk + n);
    if (bytes.size() > limit) {
      throw ToolError((path == "-" ? std::string("standard input") : path) + " is larger than " + std::to_string(limit) +
                      " bytes");
    }
  }
}

void WriteOutput(const std::vector<u8>& bytes) {
  if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), stdout) != bytes.size()) {
    throw ToolError("cannot write to standard output");
  }
  // Flushing reports a write error now rather than at exit.
  if (std::fflush(stdout) != 0) throw ToolError("cannot write to standard output");
}

std::string ToGameText(const std::string& utf8) { return Cp932(utf8); }
std::string ToUtf8(const std::string& cp932) { return plat::Cp932ToUtf8(cp932); }

long ParseNumber(const std::string& option, const std::string& text, long low, long high) {
  char* end = nullptr;
  const long value = std::strtol(text.c_str(), &end, 10);
  // The empty check matters because strtol leaves end at the terminator for "", which would
  // otherwise pass as 0; "12x" fails on the trailing character.
  if (text.empty() || *end != '\0' || value < low || value > high) {
    throw UsageError(option + " takes a number from " + std::to_string(low) + " to " + std::to_string(high));
  }
  return value;
}
