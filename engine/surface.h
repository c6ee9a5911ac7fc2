// 8-bit drawing targets: a descriptor of a target or a rectangle, and an owned pixel buffer.
#pragma once

#include "engine/byte_buffer.h"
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
};

// The screen (the display's 640x480 bitmap) and the saved 640x480 background.
extern SurfaceDesc g_screen;
extern SurfaceDesc g_backBuffer;
// g_surfaces[0] is the back buffer; the second is unused by the game.
extern Surface g_surfaces[2];
