// Shapes for the kit's widget and help pictures: raised boxes, discs, labelled tiles and lines of
// text (rectangles are kit_draw.h's).
#pragma once

#include <string_view>

#include "tools/datakit/kit_draw.h"
#include "tools/datakit/kit_picture.h"
#include "tools/datakit/kit_text.h"

constexpr int kKitShadow = 16;  // the black of a cleared screen

// A filled box of a ramp with a lit top-left and a shaded bottom-right edge.
void RaisedBox(KitFrame& f, int x, int y, int w, int h, int ramp, int fill);
void Disc(KitFrame& f, double cx, double cy, double r, int colour);
// A tile of a ramp with a text centred in it (its glyphs' middle on the tile's middle).
KitFrame LabelTile(int w, int h, int ramp, std::string_view text, int textSize, int inkRamp);
// A round badge of a ramp with a text in it.
KitFrame RoundBadge(int size, int ramp, std::string_view text, int textSize);
// A transparent frame with lines of text from (x, first baseline), lineGap apart.
void TextLines(KitFrame& f, std::string_view lines, int x, int baseline, int lineGap, const TextStyle& style);
