// Plain shapes for the procedurally drawn pictures: rectangles, discs, ellipses, thick lines and the
// isometric cell diamond. Everything is clipped to the frame.
#pragma once

#include "tools/datakit/kit_picture.h"

void KitFill(KitFrame& f, int x, int y, int w, int h, int colour);
void KitOutline(KitFrame& f, int x, int y, int w, int h, int colour);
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
