// The animated selection cursor: the cursor picture's frames with a blinking highlight, or the
// scene's bobbing hand pointer.
#pragma once

#include "engine/surface.h"
#include "engine/types.h"

constexpr int kHandPointerFrame = 45;  // of the scene picture

extern const i8 g_cursorBob[7];
// Where DrawCursor last drew, for RedrawCursor.
extern i32 g_cursorX;
extern i32 g_cursorY;

// kind 1: the hand pointer; otherwise frame `kind` of the cursor picture through the table (none:
// drawn plainly), with kind 0 the blinking highlight over it. Nothing without a cursor picture.
void DrawCursor(const SurfaceDesc& target, i32 x, i32 y, int kind, const u8* table);
// Cursor frame 0 dimmed at the remembered place.
void RedrawCursor(const SurfaceDesc& target);
