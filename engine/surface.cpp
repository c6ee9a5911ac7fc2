/*
 * Owned 8-bit pixel buffers and rectangle clipping. A Surface keeps its size and colour key beside
 * its pixels and describes itself through a SurfaceDesc. ClipRect either trims a rectangle to a
 * clip, answering the offset of its first visible pixel, or pushes the rectangle inside the clip.
 */
#include "engine/surface.h"

#include <algorithm>

Surface g_surfaces[2];

int Surface::Alloc(i16 newWidth, i16 newHeight) {
  // The size is stored before allocating, so it stays set even when the allocation fails.
  if (newWidth < 0 || newHeight < 0) return -1;
  width = newWidth;
  height = newHeight;
  return pixels.Alloc(static_cast<u32>(newWidth) * static_cast<u32>(newHeight));
}

void Surface::Reset() {
  pixels.Free();
  width = 0;
  height = 0;
  colourKey = -1;
}

void Surface::GetDesc(SurfaceDesc* desc) const {
  *desc = SurfaceDesc{pixels.data(), 0, 0, width, height, colourKey};
}

void Surface::Fill(u8 colour) { pixels.Fill(colour); }

i32 ClipRect(const Rect& clip, Rect* rect, int mode) {
  const i32 clipRight = clip.x + clip.width;
  const i32 clipBottom = clip.y + clip.height;
  if (mode != 0) {
    // E.g. clip 0,0,640,480 with x 600 and width 100 gives x 540.
    if (rect->x + rect->width > clipRight) rect->x = clipRight - rect->width;
    if (rect->y + rect->height > clipBottom) rect->y = clipBottom - rect->height;
    rect->x = std::max(rect->x, clip.x);
    rect->y = std::max(rect->y, clip.y);
    rect->width = std::min(rect->width, clip.width);
    rect->height = std::min(rect->height, clip.height);
    return 0;
  }
  const bool overlap = rect->x + rect->width > clip.x && rect->y + rect->height > clip.y &&
                       rect->x < clipRight && rect->y < clipBottom;
  if (!overlap) {
    rect->height = 0;
    return 0;
  }
  // The offset uses the width before clipping, which is the pitch of the source block.
  const i32 pitch = rect->width;
  if (rect->x + rect->width > clipRight) rect->width = clipRight - rect->x;
  if (rect->y + rect->height > clipBottom) rect->height = clipBottom - rect->y;
  i32 dx = 0;
  i32 dy = 0;
  if (rect->x < clip.x) {
    dx = clip.x - rect->x;
    rect->width -= dx;
    rect->x = clip.x;
  }
  if (rect->y < clip.y) {
    dy = clip.y - rect->y;
    rect->height -= dy;
    rect->y = clip.y;
  }
  // E.g. x -3, y -2 and width 10 against a clip at 0,0 give dx 3 and dy 2, so the offset is 2*10 +
  // 3 = 23.
  return dy * pitch + dx;
}

void ClipRectRecord(const SurfaceDesc& clip, SurfaceDesc* rect, int mode) {
  Rect r{rect->x, rect->y, rect->width, rect->height};
  ClipRect(Rect{clip.x, clip.y, clip.width, clip.height}, &r, mode);
  rect->x = r.x;
  rect->y = r.y;
  rect->width = r.width;
  rect->height = r.height;
}
