// The zoom the window is shown at.
#pragma once

// The largest zoom up to `zoom` (1, 2 or 3) at which the 640x480 picture fits a client area of
// usableWidth x usableHeight; 1 when not even that fits.
int FittingZoom(int zoom, int usableWidth, int usableHeight);
// The zoom the window is shown at on this desktop when `chosen` is asked for: the largest up to it
// that a framed window shows whole (the desktop less its panels and the window's frame).
int ZoomShown(int chosen);
