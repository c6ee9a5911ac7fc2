// Builds RIFF WAVE images for tests, chunk by chunk, written from the format.
#pragma once

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "engine/types.h"

namespace test_wav {

inline void Put32(std::vector<u8>& out, u32 v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<u8>(v >> (8 * i)));
}
inline void Put16(std::vector<u8>& out, u32 v) {
  out.push_back(static_cast<u8>(v));
  out.push_back(static_cast<u8>(v >> 8));
}

}  // namespace test_wav

// A "fmt " chunk's data.
inline std::vector<u8> WavFormat(u32 tag, u32 channels, u32 rate, u32 bits) {
  std::vector<u8> f;
  test_wav::Put16(f, tag);
  test_wav::Put16(f, channels);
  test_wav::Put32(f, rate);
  test_wav::Put32(f, rate * channels * bits / 8);
  test_wav::Put16(f, channels * bits / 8);
  test_wav::Put16(f, bits);
  return f;
}

// A RIFF WAVE image of the given chunks (each padded to an even size).
inline std::vector<u8> RiffWave(const std::vector<std::pair<const char*, std::vector<u8>>>& chunks) {
  std::vector<u8> body = {'W', 'A', 'V', 'E'};
  for (const auto& [id, data] : chunks) {
    body.insert(body.end(), id, id + 4);
    test_wav::Put32(body, static_cast<u32>(data.size()));
    body.insert(body.end(), data.begin(), data.end());
    if (data.size() & 1) body.push_back(0);
  }
  std::vector<u8> out = {'R', 'I', 'F', 'F'};
  test_wav::Put32(out, static_cast<u32>(body.size()));
  out.insert(out.end(), body.begin(), body.end());
  return out;
}

// 16-bit mono at 22050 Hz, `bytes` bytes of the value `fill`.
inline std::vector<u8> SimpleWav(std::size_t bytes = 64, u8 fill = 1) {
  return RiffWave({{"fmt ", WavFormat(1, 1, 22050, 16)}, {"data", std::vector<u8>(bytes, fill)}});
}

inline u8* MallocCopyOf(const std::vector<u8>& bytes) {
  u8* block = static_cast<u8*>(std::malloc(bytes.size() ? bytes.size() : 1));
  if (!bytes.empty()) std::memcpy(block, bytes.data(), bytes.size());
  return block;
}

// A file of tests/fixtures/sound.
inline std::vector<u8> SoundFixture(const char* name) {
  const char* root = std::getenv("KESTREL_TEST_DATA");
  std::ifstream in(std::string(root ? root : "tests/fixtures") + "/sound/" + name, std::ios::binary);
  return std::vector<u8>(std::istreambuf_iterator<char>(in), {});
}
