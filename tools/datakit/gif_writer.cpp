#include "tools/datakit/gif_writer.h"

namespace {

constexpr int kMinCodeSize = 8;
constexpr int kClearCode = 1 << kMinCodeSize;
constexpr int kEndCode = kClearCode + 1;
constexpr int kCodeBits = kMinCodeSize + 1;
// The decoder adds a table entry for every code after the first; after 254 of them the codes
// would widen to 10 bits, so a clear code comes well before that.
constexpr int kLiteralsPerClear = 250;

void PutU16(std::vector<u8>& out, int value) {
  out.push_back(static_cast<u8>(value & 0xFF));
  out.push_back(static_cast<u8>((value >> 8) & 0xFF));
}

struct BitWriter {
  std::vector<u8> bytes;
  u32 accumulator = 0;
  int bits = 0;
  void Put(int code) {
    accumulator |= static_cast<u32>(code) << bits;
    bits += kCodeBits;
    while (bits >= 8) {
      bytes.push_back(static_cast<u8>(accumulator & 0xFF));
      accumulator >>= 8;
      bits -= 8;
    }
  }
  void Flush() {
    if (bits > 0) bytes.push_back(static_cast<u8>(accumulator & 0xFF));
    accumulator = 0;
    bits = 0;
  }
};

}  // namespace

std::vector<u8> EncodeGif(const KitFrame& frame, const KitPalette& palette) {
  std::vector<u8> out = {'G', 'I', 'F', '8', '9', 'a'};
  PutU16(out, frame.width);
  PutU16(out, frame.height);
  out.push_back(0xF7);  // a global colour table of 256 entries
  out.push_back(0);     // background colour
  out.push_back(0);     // aspect ratio not given
  for (const KitRgb& c : palette) {
    out.push_back(c.r);
    out.push_back(c.g);
    out.push_back(c.b);
  }
  out.push_back(0x2C);  // image descriptor
  PutU16(out, 0);
  PutU16(out, 0);
  PutU16(out, frame.width);
  PutU16(out, frame.height);
  out.push_back(0);
  out.push_back(kMinCodeSize);

  BitWriter writer;
  int sinceClear = kLiteralsPerClear;
  for (const int pixel : frame.pixels) {
    if (sinceClear == kLiteralsPerClear) {
      writer.Put(kClearCode);
      sinceClear = 0;
    }
    writer.Put(pixel == kTransparent ? 0 : pixel & 0xFF);
    ++sinceClear;
  }
  writer.Put(kEndCode);
  writer.Flush();
  for (std::size_t at = 0; at < writer.bytes.size(); at += 255) {
    const std::size_t n = std::min<std::size_t>(255, writer.bytes.size() - at);
    out.push_back(static_cast<u8>(n));
    out.insert(out.end(), writer.bytes.begin() + static_cast<long>(at), writer.bytes.begin() + static_cast<long>(at + n));
  }
  out.push_back(0);     // end of the picture data
  out.push_back(0x3B);  // trailer
  return out;
}
