// Colour-remap tables and the game palette. Pictures are palette indices: darkening, tinting and
// flashing go through 256-entry tables built once at start-up. The palette is read as 16 ramps of
// 16 colours (ramp r = colours 16r..16r+15); inside ramps 1 to 14 a higher position is brighter, and
// colour 16 is a fully darkened pixel.
#pragma once

#include "engine/display.h"
#include "engine/light_remap.h"
#include "engine/types.h"

constexpr int kTintTables = 14;
constexpr int kFlashTables = 4;

// Tint t moves a pixel into ramp t + 1 at its own position, 5 steps darker (table 13: into the green
// ramp 14, 1 step darker).
extern u8 g_tintTables[kTintTables][256];
// 0: ramp 5 inverted; 1: the upper half of ramp 5; 2: ramp 3 inverted; 3: ramp 2 inverted.
extern u8 g_flashTables[kFlashTables][256];

void BuildColourTables();
// Writes the 16 colours of the green ramp; returns the end of the output.
Rgb* WriteGreenRamp(Rgb* out);
// With 1 the green ramp goes over colours 224..239 of the window palette; then the brighter-screen
// option is applied and colours 10..245 go to the display.
void ApplyGamePalette(int withRamp);
