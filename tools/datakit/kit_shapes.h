// Shapes for the procedurally drawn pictures: raised boxes, discs, ellipses, rings, thick lines,
// labelled tiles and lines of text (rectangles are kit_draw.h's). Everything is clipped to the frame.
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
// Filled ellipse around (cx, cy) with radii rx, ry.
void KitEllipse(KitFrame& f, double cx, double cy, double rx, double ry, int colour);
// Ring between radius r and r + thickness (ry = r * squash).
void KitRing(KitFrame& f, double cx, double cy, double r, double thickness, double squash, int colour);
// A line of the given width from (x0, y0) to (x1, y1).
void KitLine(KitFrame& f, double x0, double y0, double x1, double y1, double width, int colour);
// A pixel when it lies inside the frame.
void KitDot(KitFrame& f, int x, int y, int colour);
// A small deterministic hash for texture noise: 0..255.
int KitNoise(int a, int b, int c);
