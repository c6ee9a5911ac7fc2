// Font pictures for the text tests: frame k shows its marker colour at its top-left pixel and ink
// across its second row up to a chosen width.
#pragma once

#include <functional>
#include <vector>

#include "engine/ck12.h"
#include "tests/engine/k12_builder.h"

inline u8 Marker(int frame) { return static_cast<u8>(1 + frame % 250); }

inline void LoadFont(CK12& font, int frames, const std::function<int(int)>& ink, int width = 16) {
  std::vector<TestFrame> list;
  for (int k = 0; k < frames; ++k) {
    TestFrame f{width, 3, std::vector<int>(static_cast<std::size_t>(width * 3), -1), 0};
    f.pixels[0] = Marker(k);
    for (int c = 0; c < ink(k) && c < width; ++c) f.pixels[static_cast<std::size_t>(width + c)] = 200;
    list.push_back(f);
  }
  const std::vector<u8> bytes = BuildK12(list);
  font.Load(MallocCopy(bytes), static_cast<u32>(bytes.size()));
}

struct Screen {
  Screen() : pixels(200 * 120, 0) {}
  SurfaceDesc desc() { return SurfaceDesc{pixels.data(), 0, 0, 200, 120, 200}; }
  u8 At(int x, int y) const { return pixels[static_cast<std::size_t>(y * 200 + x)]; }
  std::vector<u8> pixels;
};
