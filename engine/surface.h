// 8-bit drawing targets: a descriptor of a target or a rectangle, an owned pixel buffer, rectangle
// clipping, the rectangle primitives and the block copies.
#pragma once

#include "engine/byte_buffer.h"
#include "engine/strings.h"
#include "engine/types.h"

struct SurfaceDesc {
  u8* bits = nullptr;  // top-left pixel of the target
  i32 x = 0;
  i32 y = 0;
  i32 width = 0;   // also the row pitch of a target
  i32 height = 0;
  i32 colourKey = 0;  // the surface's colour key (-1 none); 640 in the two screen descriptors
};

struct Surface {
  ByteBuffer pixels;
  i16 width = 0;
  i16 height = 0;
  i16 colourKey = -1;

  // Stores the size and allocates width x height bytes; 0, or -1 (with the allocation flag set when
  // memory ran out; a negative size is refused without it).
  int Alloc(i16 newWidth, i16 newHeight);
  void Reset();
  void GetDesc(SurfaceDesc* desc) const;
  void Fill(u8 colour);
};

// The screen (the display's 640x480 bitmap) and the saved 640x480 background.
extern SurfaceDesc g_screen;
extern SurfaceDesc g_backBuffer;
// g_surfaces[0] is the back buffer; the second is unused by the game.
extern Surface g_surfaces[2];

// Mode 0 intersects rect with clip and returns the offset of the first visible pixel inside a
// source block whose pitch is rect's width on entry (rect's height becomes 0 when they do not
// overlap). Any other mode moves rect inside clip and shrinks it to clip's size; result 0.
i32 ClipRect(const Rect& clip, Rect* rect, int mode);
// ClipRect on the x, y, width and height of two descriptors, written back into rect.
void ClipRectRecord(const SurfaceDesc& clip, SurfaceDesc* rect, int mode);

// The rectangle primitives clip only at the top (rows above row 0 are dropped); callers keep
// rectangles inside the target horizontally and at the bottom.
void FillRect(const SurfaceDesc& target, i32 x, i32 y, i32 w, i32 h, u8 colour);
void FrameRect(const SurfaceDesc& target, i32 x, i32 y, i32 w, i32 h, u8 colour);
// Row i of the rectangle gets the pixels at columns i mod 2, i mod 2 + 2, ...
void CheckerRect(const SurfaceDesc& target, i32 x, i32 y, i32 w, i32 h, u8 colour);

// Block copies without clipping; the block's pitch is its width.
void BlitMirroredX(i32 x, i32 y, const SurfaceDesc& target, const SurfaceDesc& block);
void BlitMirroredY(i32 x, i32 y, const SurfaceDesc& target, const SurfaceDesc& block);
// Turned 90 degrees clockwise: block row r goes to target column x + pitch - 1 - r, block column c
// to target row y + c.
void BlitRotated(i32 x, i32 y, const SurfaceDesc& target, const SurfaceDesc& block);

// In place: a to z become A to Z; both bytes of a two-byte character are left alone.
void UpperCaseAscii(char* text);
