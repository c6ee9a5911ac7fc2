// A horizontal bar gauge.
#pragma once

#include "engine/strings.h"
#include "engine/surface.h"
#include "engine/types.h"

// Draws value out of max as a bar in rect: the filled part in the fill colour, the rest in the rest
// colour, and a one-pixel outline around it in the frame colour when frame > 0. The value is taken
// inside 0..max. Draws nothing when max <= 0 or when the outlined box would leave the surface.
void DrawGauge(const SurfaceDesc& surface, const Rect& rect, i32 value, i32 max, u8 fill, u8 rest, i32 frame);
