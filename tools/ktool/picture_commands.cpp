// ktool k12 FILE and ktool png FILE FRAME OUT.png.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/ck12.h"
#include "engine/le_bytes.h"
#include "tools/ktool/commands.h"
#include "tools/ktool/png_writer.h"

namespace {

// Copies the file into a malloc block (one byte for an empty file, so the allocation is never
// zero-sized) and passes it to the picture loader with its 32-bit size; any non-zero answer from
// Load becomes an error naming the path.
void LoadOrFail(CK12& image, const std::string& path) {
  const std::vector<u8> bytes = ReadInput(path, 0xFFFFFFFF);  // the picture reader takes 32-bit sizes
  u8* block = static_cast<u8*>(std::malloc(bytes.empty() ? 1 : bytes.size()));
  if (!block) throw ToolError("out of memory");
  if (!bytes.empty()) std::memcpy(block, bytes.data(), bytes.size());
  if (image.Load(block, static_cast<u32>(bytes.size())) != 0) throw ToolError(path + " is not a well-formed picture");
}

// Palettes lie between the offset table and the first frame.
u32 PaletteCount(const CK12& image) {
  // Starts at the file size, so with no frames every byte after the palette start counts; each
  // frame offset then lowers the bound to the earliest frame.
  u32 first = image.size;
  for (u32 i = 0; i < image.FrameCount(); ++i) {
    const u32 offset = ReadLe32(image.frameOffsets + 4 * i);
    if (offset < first) first = offset;
  }
  const u32 start = static_cast<u32>(image.palettes - image.fileImage);
  // Each palette takes 768 bytes, 3 per colour as the drawing code reads them: a palette start of
  // 16 and a first frame at 1552 give (1552 - 16) / 768 = 2, and a first frame at or before the
  // start gives 0.
  return first > start ? (first - start) / 768 : 0;
}

}  // namespace

int DescribeK12(const Args& args) {
  CK12 image;
  LoadOrFail(image, args[0]);
  std::printf("frames %u\npalettes %u\n", image.FrameCount(), PaletteCount(image));
  for (u32 i = 0; i < image.FrameCount(); ++i) {
    K12Frame f;
    image.GetFrame(static_cast<i32>(i), &f);
    std::printf("frame %u width %u height %u palette %u top %u bottom %u\n", i, f.width, f.height, f.palette, f.top,
                f.bottom);
  }
  return std::fflush(stdout) == 0 ? 0 : 1;
}

int FrameToPng(const Args& args) {
  CK12 image;
  LoadOrFail(image, args[0]);
  char* end = nullptr;
  const long frame = std::strtol(args[1].c_str(), &end, 10);
  K12Frame f;
  // strtol must use up the whole non-empty argument, so "3x" is refused, as is any number outside
  // 0 to FrameCount - 1.
  if (args[1].empty() || *end != '\0' || frame < 0 || frame >= image.FrameCount() || !image.GetFrame(frame, &f)) {
    throw ToolError("no frame " + args[1] + " in " + args[0]);
  }
  const u8* palette = image.Palette(f.palette);
  if (!palette) throw ToolError("the frame's palette " + std::to_string(f.palette) + " is not in " + args[0]);
  // Drawn over two different backgrounds: where the two differ, nothing was drawn.
  const std::size_t pixels = static_cast<std::size_t>(f.width) * f.height;
  std::vector<u8> a(pixels, 0);
  std::vector<u8> b(pixels, 1);
  const SurfaceDesc da{a.data(), 0, 0, f.width, f.height, -1};
  const SurfaceDesc db{b.data(), 0, 0, f.width, f.height, -1};
  image.DrawClipped(da, da, 0, 0, frame);
  image.DrawClipped(db, db, 0, 0, frame);
  std::vector<u8> rgba(pixels * 4, 0);
  for (std::size_t i = 0; i < pixels; ++i) {
    // An untouched pixel keeps 0 in a and 1 in b and stays transparent black; a drawn pixel,
    // colour 0 included, holds the same index in both.
    if (a[i] != b[i]) continue;
    std::memcpy(&rgba[4 * i], palette + 3 * a[i], 3);
    rgba[4 * i + 3] = 255;
  }
  if (!WritePng(args[2], f.width, f.height, rgba)) throw ToolError("cannot write " + args[2]);
  return 0;
}
