// Help pictures, the tutorial, the base's context help bar, tooltips and the small row widgets.
#pragma once

#include "engine/surface.h"
#include "engine/types.h"

class CK12;

// Called once a frame while a help page waits; answers 0, or -1.
using HelpFrameCallback = i32 (*)(i32 frame);

void DrawHelpPicture(const CK12& image, const SurfaceDesc& surface, i32 picture, int hidden);
// Blocking help page that waits for a click; 0 or -1.
int ShowHelpPicture(const CK12& image, i32 picture, HelpFrameCallback callback, i32 text);
int ShowTutorial(i32 set);
// 4 when the pointer is on the cave's map place (in phase 3), else 0.
i32 HitTestMapPlace(int drawFrame);
void DrawHelpBar(const SurfaceDesc& surface, i32 state);
