// Mirrored and rotated copies of a block (a descriptor whose pitch is its width); no clipping.
#include "engine/surface.h"

namespace {

// y is widened before the multiply, so y * pitch cannot overflow i32.
std::ptrdiff_t Offset(i32 x, i32 y, i32 pitch) { return static_cast<std::ptrdiff_t>(y) * pitch + x; }

}  // namespace

// Each row is reversed. With a block width of 4, target column 0 gets block column 3.
void BlitMirroredX(i32 x, i32 y, const SurfaceDesc& target, const SurfaceDesc& block) {
  for (i32 r = 0; r < block.height; ++r) {
    const u8* from = block.bits + Offset(0, r, block.width);
    u8* to = target.bits + Offset(x, y + r, target.width);
    for (i32 c = 0; c < block.width; ++c) to[c] = from[block.width - 1 - c];
  }
}

// Rows are copied in reverse order: target row y + r gets block row height - 1 - r, unchanged left
// to right.
void BlitMirroredY(i32 x, i32 y, const SurfaceDesc& target, const SurfaceDesc& block) {
  for (i32 r = 0; r < block.height; ++r) {
    const u8* from = block.bits + Offset(0, block.height - 1 - r, block.width);
    u8* to = target.bits + Offset(x, y + r, target.width);
    for (i32 c = 0; c < block.width; ++c) to[c] = from[c];
  }
}

// Each block row r runs down the target, pixel c landing c rows lower. Each following block row
// lands one column further left.
void BlitRotated(i32 x, i32 y, const SurfaceDesc& target, const SurfaceDesc& block) {
  const i32 pitch = target.width;
  for (i32 r = 0; r < block.height; ++r) {
    const u8* from = block.bits + Offset(0, r, block.width);
    for (i32 c = 0; c < block.width; ++c) target.bits[Offset(x + pitch - 1 - r, y + c, pitch)] = from[c];
  }
}
