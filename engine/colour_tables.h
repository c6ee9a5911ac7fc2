// Colour-remap tables and the game palette.
#pragma once

void BuildColourTables();
// Applies the window palette (with or without the green ramp) to the display.
void ApplyGamePalette(int withRamp);
