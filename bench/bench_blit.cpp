// Blitting a 640x480 frame onto the screen surface, beside a plain copy of the same bytes.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <random>
#include <vector>

#include "engine/ck12.h"
#include "engine/le_bytes.h"

namespace {

constexpr int kScreenW = 640;
constexpr int kScreenH = 480;

// A one-frame picture of 640x480 whose rows alternate opaque runs of 20..80 pixels with short gaps.
std::vector<u8> ScreenPicture() {
  // A fixed seed gives the same picture in every run.
  std::mt19937 gen(3);
  // The leading 780 bytes are zero except a 16-bit 1 at offset 6 and, at offset 8, the 32-bit
  // little-endian size of that block (780, because it is written before anything is appended).
  std::vector<u8> out(8 + 4 + 768, 0);
  WriteLe16(&out[6], 1);
  WriteLe32(&out[8], static_cast<u32>(out.size()));
  // A 16-byte header that holds the width at offset 4 and the height at offset 6.
  std::vector<u8> header(16, 0);
  WriteLe16(&header[4], kScreenW);
  WriteLe16(&header[6], kScreenH);
  out.insert(out.end(), header.begin(), header.end());
  auto put16 = [](std::vector<u8>& v, int x) {
    v.push_back(static_cast<u8>(x));
    v.push_back(static_cast<u8>(x >> 8));
  };
  for (int y = 0; y < kScreenH; ++y) {
    std::vector<u8> row;
    int x = 0;
    // Each row starts with a 0 word, then pairs of a run (a length word and its bytes) and a gap
    // (a length word only).
    put16(row, 0);
    while (x < kScreenW) {
      // A run is 20 to 79 pixels, cut to what is left of the row: at x = 600 a run is at most 40.
      const int run = std::min(kScreenW - x, 20 + static_cast<int>(gen() % 60));
      put16(row, run);
      for (int k = 0; k < run; ++k) row.push_back(static_cast<u8>(16 + gen() % 224));
      x += run;
      // A gap is 0 to 3 pixels; a 0 gap still writes its length word.
      const int gap = std::min(kScreenW - x, static_cast<int>(gen() % 4));
      put16(row, gap);
      x += gap;
    }
    // Each row is preceded by its byte length as a 16-bit word.
    put16(out, static_cast<int>(row.size()));
    out.insert(out.end(), row.begin(), row.end());
  }
  return out;
}

struct Fixture {
  Fixture() : screen(kScreenW * kScreenH, 0) {
    const std::vector<u8> bytes = ScreenPicture();
    // Load gets its own malloc block, because bytes is freed when this constructor returns.
    u8* block = static_cast<u8*>(std::malloc(bytes.size()));
    std::memcpy(block, bytes.data(), bytes.size());
    image.Load(block, static_cast<u32>(bytes.size()));
  }
  SurfaceDesc target() { return SurfaceDesc{screen.data(), 0, 0, kScreenW, kScreenH, kScreenW}; }
  CK12 image;
  std::vector<u8> screen;
};

void BM_BlitFullScreenFrame(benchmark::State& state) {
  Fixture f;
  const SurfaceDesc t = f.target();
  for (auto _ : state) {
    f.image.DrawClipped(t, t, 0, 0, 0);
    benchmark::ClobberMemory();
  }
  // Counts one byte per screen pixel per iteration, which is 307200 bytes.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * kScreenW * kScreenH);
}
BENCHMARK(BM_BlitFullScreenFrame);

void BM_BlitFullScreenFrameRemapped(benchmark::State& state) {
  Fixture f;
  const SurfaceDesc t = f.target();
  u8 table[256];
  // The table maps i to i/2, so colour 200 becomes 100.
  for (int i = 0; i < 256; ++i) table[i] = static_cast<u8>(i / 2);
  for (auto _ : state) {
    f.image.DrawRemapped(t, t, 0, 0, 0, table);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * kScreenW * kScreenH);
}
BENCHMARK(BM_BlitFullScreenFrameRemapped);

void BM_BlitPlainCopy(benchmark::State& state) {
  std::vector<u8> source(kScreenW * kScreenH, 7);
  std::vector<u8> screen(kScreenW * kScreenH, 0);
  for (auto _ : state) {
    std::memcpy(screen.data(), source.data(), source.size());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * kScreenW * kScreenH);
}
BENCHMARK(BM_BlitPlainCopy);

// The remapped blit's baseline: one table lookup per byte over the same number of bytes.
void BM_BlitTableLookupLoop(benchmark::State& state) {
  std::vector<u8> source(kScreenW * kScreenH);
  for (std::size_t i = 0; i < source.size(); ++i) source[i] = static_cast<u8>(16 + i % 224);
  std::vector<u8> screen(kScreenW * kScreenH, 0);
  u8 table[256];
  for (int i = 0; i < 256; ++i) table[i] = static_cast<u8>(i / 2);
  for (auto _ : state) {
    const u8* t = table;
    const u8* from = source.data();
    u8* to = screen.data();
    // DoNotOptimize makes the table pointer opaque, so each byte needs a real lookup instead of a
    // folded i/2.
    benchmark::DoNotOptimize(t);
    for (std::size_t i = 0; i < source.size(); ++i) to[i] = t[from[i]];
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * kScreenW * kScreenH);
}
BENCHMARK(BM_BlitTableLookupLoop);

}  // namespace
