// Builds .k12 pictures for tests from pixel grids (-1 is transparent), written from the format.
#pragma once

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "engine/types.h"

// One picture frame as width × height colour indices, stored row by row; palette is copied into
// the frame's header.
struct TestFrame {
  int width = 0;
  int height = 0;
  std::vector<int> pixels;  // rows top to bottom; -1 transparent
  int palette = 0;

  int At(int c, int r) const { return pixels[static_cast<std::size_t>(r) * width + c]; }
};

inline void PutLe16(std::vector<u8>& out, unsigned v) {
  out.push_back(static_cast<u8>(v));
  out.push_back(static_cast<u8>(v >> 8));
}
inline void PutLe32(std::vector<u8>& out, u32 v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<u8>(v >> (8 * i)));
}

// Encodes one row as alternating runs: a 16-bit count of transparent pixels, then for each opaque
// run a 16-bit length, its colour bytes and another transparent count. Row {-1, -1, 5, 6, -1}
// gives 02 00 | 02 00 05 06 | 01 00, so a row always starts and ends with a transparent count,
// which may be 0.
inline std::vector<u8> EncodeTestRow(const TestFrame& f, int r) {
  std::vector<u8> data;
  int c = 0;
  auto transparentRun = [&] {
    int n = 0;
    while (c < f.width && f.At(c, r) < 0) ++c, ++n;
    PutLe16(data, static_cast<unsigned>(n));
  };
  transparentRun();
  while (c < f.width) {
    std::vector<u8> run;
    while (c < f.width && f.At(c, r) >= 0) run.push_back(static_cast<u8>(f.At(c++, r)));
    PutLe16(data, static_cast<unsigned>(run.size()));
    data.insert(data.end(), run.begin(), run.end());
    transparentRun();
  }
  return data;
}

inline bool TestRowEmpty(const TestFrame& f, int r) {
  for (int c = 0; c < f.width; ++c) {
    if (f.At(c, r) >= 0) return false;
  }
  return true;
}

// Layout: 6 zero bytes, a 16-bit frame count, a 4-byte offset per frame, and paletteCount palettes
// of 256 triples (c, 255 − c, p). Then, for each frame, a header: 4 zero bytes, width, height,
// palette, a zero byte, the counts of empty rows trimmed from top and bottom, and 3 zero bytes.
// After the header comes each kept row, as a 16-bit byte length and its runs; empty rows inside
// the kept range get length 0.
inline std::vector<u8> BuildK12(const std::vector<TestFrame>& frames, int paletteCount = 1) {
  std::vector<u8> out(6, 0);
  PutLe16(out, static_cast<unsigned>(frames.size()));
  const std::size_t table = out.size();
  out.resize(out.size() + 4 * frames.size());
  for (int p = 0; p < paletteCount; ++p) {
    for (int c = 0; c < 256; ++c) {
      out.push_back(static_cast<u8>(c));
      out.push_back(static_cast<u8>(255 - c));
      out.push_back(static_cast<u8>(p));
    }
  }
  for (std::size_t i = 0; i < frames.size(); ++i) {
    const TestFrame& f = frames[i];
    const u32 offset = static_cast<u32>(out.size());
    // Fills this frame's slot in the offset table with the position where its header starts.
    std::memcpy(&out[table + 4 * i], &offset, 4);
    int top = 0;
    while (top < f.height && top < 255 && TestRowEmpty(f, top)) ++top;
    int bottom = 0;
    // When every row is empty, top already covers them all and bottom stays 0, so no row data is
    // written.
    if (top < f.height) {
      while (bottom < 255 && top + bottom < f.height && TestRowEmpty(f, f.height - 1 - bottom)) ++bottom;
    }
    PutLe32(out, 0);
    PutLe16(out, static_cast<unsigned>(f.width));
    PutLe16(out, static_cast<unsigned>(f.height));
    PutLe16(out, static_cast<unsigned>(f.palette));
    out.push_back(0);
    out.push_back(static_cast<u8>(top));
    out.push_back(static_cast<u8>(bottom));
    out.insert(out.end(), 3, 0);
    for (int r = top; r < f.height - bottom; ++r) {
      if (TestRowEmpty(f, r)) {
        PutLe16(out, 0);
        continue;
      }
      const std::vector<u8> data = EncodeTestRow(f, r);
      PutLe16(out, static_cast<unsigned>(data.size()));
      out.insert(out.end(), data.begin(), data.end());
    }
  }
  return out;
}

// A malloc copy, as the picture loader takes ownership of malloc blocks.
// The bytes of a picture of plain frames, frame i filled with colour firstColour + i, as an archive
// entry holds them.
inline std::string PlainK12(int frames, int width, int height, int firstColour = 30) {
  // Every pixel is opaque, so no rows are trimmed. Each row encodes as a zero transparent count,
  // one run of width bytes and a final zero count.
  std::vector<TestFrame> list;
  for (int i = 0; i < frames; ++i) {
    list.push_back(
        TestFrame{width, height, std::vector<int>(static_cast<std::size_t>(width * height), firstColour + i), 0});
  }
  const std::vector<u8> bytes = BuildK12(list);
  return std::string(bytes.begin(), bytes.end());
}

inline u8* MallocCopy(const std::vector<u8>& bytes) {
  // Asks for at least one byte, so an empty input still yields a block that can be handed on and
  // freed.
  u8* block = static_cast<u8*>(std::malloc(bytes.size() ? bytes.size() : 1));
  if (!bytes.empty()) std::memcpy(block, bytes.data(), bytes.size());
  return block;
}
