// ktool lzss pack and ktool lzss unpack SIZE: standard input to standard output.
#include <cstdlib>

#include "engine/lzss.h"
#include "tools/ktool/commands.h"

namespace {

// Sizes are 32-bit: the packer's bound of the largest input still fits in them.
constexpr u64 kPackInputLimit = 0xE0000000;
constexpr u64 kUnpackInputLimit = 0xFFFFFFFF;

}  // namespace

int LzssPack(const Args&) {
  const std::vector<u8> input = ReadInput("-", kPackInputLimit);
  std::vector<u8> packed(LzssPackedBound(static_cast<u32>(input.size())));
  packed.resize(LzssCompress(static_cast<u32>(input.size()), input.data(), packed.data()));
  WriteOutput(packed);
  return 0;
}

int LzssUnpack(const Args& args) {
  char* end = nullptr;
  const unsigned long long size = std::strtoull(args[0].c_str(), &end, 10);
  if (args[0].empty() || *end != '\0' || size > 0xFFFFFFFFull) throw ToolError("bad size " + args[0]);
  const std::vector<u8> input = ReadInput("-", kUnpackInputLimit);
  if (size > LzssUnpackedBound(static_cast<u32>(input.size()))) {
    throw ToolError("the stream cannot decode to " + args[0] + " bytes");
  }
  std::vector<u8> output(size);
  const i64 n = LzssDecompress(static_cast<u32>(input.size()), input.data(), output.data(), static_cast<u32>(size));
  if (n != static_cast<i64>(size)) {
    throw ToolError(n < 0 ? "the stream decodes to more than " + args[0] + " bytes"
                          : "the stream decodes to " + std::to_string(n) + " bytes, not " + args[0]);
  }
  WriteOutput(output);
  return 0;
}
