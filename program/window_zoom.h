// The zoom the window is shown at.
#pragma once

// The largest zoom up to `zoom` (1, 2 or 3) at which the 640x480 picture fits a client area of
// usableWidth x usableHeight; 1 when not even that fits.
int FittingZoom(int zoom, int usableWidth, int usableHeight);
