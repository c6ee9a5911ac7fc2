/*
 * Serialises a KitPicture in this order: six zero bytes, the frame count, a table of four-byte
 * offsets counted from the start of the output, every palette as 256 RGB triples, then each frame.
 * A frame stores its size, its palette, how many blank rows were cut from its top and bottom, and
 * each kept row as a two-byte length followed by that row's run-length data from EncodeRow.
 */
#include <algorithm>

#include "engine/le_bytes.h"
#include "tools/datakit/kit_picture.h"

namespace {

void Put16(std::vector<u8>& out, int v) {
  out.resize(out.size() + 2);
  WriteLe16(&out[out.size() - 2], static_cast<u16>(v));
}

bool RowEmpty(const KitFrame& f, int y) {
  for (int x = 0; x < f.width; ++x) {
    if (f.At(x, y) != kTransparent) return false;
  }
  return true;
}

// Row data: skip, then runs {count, pixels, skip} adding up to the width.
std::vector<u8> EncodeRow(const KitFrame& f, int y) {
  std::vector<u8> data;
  int x = 0;
  auto skip = [&] {
    const int from = x;
    while (x < f.width && f.At(x, y) == kTransparent) ++x;
    Put16(data, x - from);
  };
  skip();
  while (x < f.width) {
    const int from = x;
    while (x < f.width && f.At(x, y) != kTransparent) ++x;
    Put16(data, x - from);
    for (int k = from; k < x; ++k) data.push_back(static_cast<u8>(f.At(k, y)));
    skip();
  }
  return data;
}

}  // namespace

std::vector<u8> EncodeK12(const KitPicture& picture) {
  std::vector<u8> out(6, 0);
  Put16(out, static_cast<int>(picture.frames.size()));
  const std::size_t table = out.size();
  out.resize(table + 4 * picture.frames.size());
  for (const KitPalette& palette : picture.palettes) {
    for (const KitRgb& c : palette) out.insert(out.end(), {c.r, c.g, c.b});
  }
  for (std::size_t i = 0; i < picture.frames.size(); ++i) {
    const KitFrame& f = picture.frames[i];
    // The offset can be filled in only now, once the earlier frames and the palettes have fixed
    // where this frame starts.
    WriteLe32(&out[table + 4 * i], static_cast<u32>(out.size()));
    int top = 0;
    while (top < std::min(f.height, 255) && RowEmpty(f, top)) ++top;
    int bottom = 0;
    if (top < f.height) {
      while (bottom < 255 && RowEmpty(f, f.height - 1 - bottom)) ++bottom;
    }
    out.insert(out.end(), 4, 0);
    Put16(out, f.width);
    Put16(out, f.height);
    Put16(out, f.palette);
    out.insert(out.end(), {0, static_cast<u8>(top), static_cast<u8>(bottom), 0, 0, 0});
    for (int y = top; y < f.height - bottom; ++y) {
      // A blank row inside the kept span is stored as length 0 with no data.
      const std::vector<u8> data = RowEmpty(f, y) ? std::vector<u8>() : EncodeRow(f, y);
      Put16(out, static_cast<int>(data.size()));
      out.insert(out.end(), data.begin(), data.end());
    }
  }
  return out;
}
