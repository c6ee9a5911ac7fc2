// Packing and unpacking a save-like image of 238520 bytes (fixed-size records, mostly small
// numbers and zeros), beside a plain copy of the same bytes.
#include <benchmark/benchmark.h>

#include <cstring>
#include <random>
#include <vector>

#include "engine/lzss.h"
#include "game/state/save_image.h"

namespace {

std::vector<u8> SaveLikeImage() {
  // A fixed seed makes the image the same in every run.
  std::mt19937 gen(1);
  std::vector<u8> image(kSaveImageSize, 0);
  // 278 unit records of 180 bytes: a name, small stats, many zero bytes.
  for (u32 unit = 1; unit < 278 && unit * 180 + 180 <= kSaveImageSize; ++unit) {
    u8* r = &image[unit * 180];
    // The inner ++i pairs the bytes: each even byte is 0x83 or 0x84 and the next is 0x40 to 0x8F.
    for (int i = 0; i < 12; ++i) r[i] = static_cast<u8>(0x83 + (gen() % 2)), ++i, r[i] = static_cast<u8>(0x40 + gen() % 80);
    for (int i = 24; i < 60; ++i) r[i] = static_cast<u8>(gen() % 100);
  }
  // The dungeon block: 128 x 128 cells of 8 bytes with repeating terrain.
  for (u32 cell = 0; cell < 128 * 128; ++cell) {
    // Cells start at offset 57000 and cover 131072 bytes. Byte 0 cycles 0,1,2; byte 1 is 7 on
    // every fifth row and 2 elsewhere; byte 5 is 1 about once in 16 cells.
    u8* c = &image[57000 + cell * 8];
    c[0] = static_cast<u8>(cell % 3);
    c[1] = static_cast<u8>(cell / 128 % 5 == 0 ? 7 : 2);
    c[5] = static_cast<u8>(gen() % 16 == 0 ? 1 : 0);
  }
  return image;
}

void BM_LzssPack(benchmark::State& state) {
  const std::vector<u8> image = SaveLikeImage();
  std::vector<u8> packed(LzssPackedBound(kSaveImageSize));
  u32 n = 0;
  for (auto _ : state) {
    n = LzssCompress(kSaveImageSize, image.data(), packed.data());
    benchmark::DoNotOptimize(packed.data());
  }
  // Reports the compressed size from the last iteration.
  state.counters["packed_bytes"] = n;
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * kSaveImageSize);
}
BENCHMARK(BM_LzssPack);

void BM_LzssUnpack(benchmark::State& state) {
  const std::vector<u8> image = SaveLikeImage();
  std::vector<u8> packed(LzssPackedBound(kSaveImageSize));
  // Trimmed to the real packed length, so unpacking gets the exact stream size.
  packed.resize(LzssCompress(kSaveImageSize, image.data(), packed.data()));
  std::vector<u8> out(kSaveImageSize);
  for (auto _ : state) {
    benchmark::DoNotOptimize(LzssDecompress(static_cast<u32>(packed.size()), packed.data(), out.data(), kSaveImageSize));
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * kSaveImageSize);
}
BENCHMARK(BM_LzssUnpack);

void BM_LzssPlainCopy(benchmark::State& state) {
  const std::vector<u8> image = SaveLikeImage();
  std::vector<u8> out(kSaveImageSize);
  for (auto _ : state) {
    std::memcpy(out.data(), image.data(), kSaveImageSize);
    benchmark::DoNotOptimize(out.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * kSaveImageSize);
}
BENCHMARK(BM_LzssPlainCopy);

}  // namespace
