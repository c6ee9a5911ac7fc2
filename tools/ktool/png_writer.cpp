/*
 * Encodes an RGBA image as a PNG file: WritePng puts filter byte 0 before each row, deflates all
 * rows into one zlib stream at level 9, and writes the signature, an IHDR chunk, one IDAT chunk
 * and an IEND chunk. Chunk frames each block with a big-endian length from Put32 and a CRC-32.
 */
#include "tools/ktool/png_writer.h"

#include <zlib.h>

#include <fstream>

namespace {

void Put32(std::vector<u8>& out, u32 v) {
  for (int i = 3; i >= 0; --i) out.push_back(static_cast<u8>(v >> (8 * i)));
}

void Chunk(std::vector<u8>& out, const char* type, const std::vector<u8>& data) {
  Put32(out, static_cast<u32>(data.size()));
  const std::size_t start = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  // start lies just past the length field, so the CRC covers the type and the data but not the
  // length, as PNG requires.
  Put32(out, static_cast<u32>(crc32(0, out.data() + start, static_cast<uInt>(out.size() - start))));
}

}  // namespace

bool WritePng(const std::string& path, int width, int height, const std::vector<u8>& rgba) {
  std::vector<u8> raw;
  for (int y = 0; y < height; ++y) {
    raw.push_back(0);  // no filter
    const auto row = rgba.begin() + static_cast<std::ptrdiff_t>(y) * width * 4;
    raw.insert(raw.end(), row, row + width * 4);
  }
  uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
  std::vector<u8> packed(packedSize);
  // On a compression failure no file has been opened, so nothing is written.
  if (compress2(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()), 9) != Z_OK) return false;
  packed.resize(packedSize);

  std::vector<u8> out{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::vector<u8> header;
  Put32(header, static_cast<u32>(width));
  Put32(header, static_cast<u32>(height));
  header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, no filter, no interlace
  Chunk(out, "IHDR", header);
  Chunk(out, "IDAT", packed);
  Chunk(out, "IEND", {});
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
  return static_cast<bool>(file.flush());
}
