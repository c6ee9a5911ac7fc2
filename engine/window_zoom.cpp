/*
 * ZoomShown reads the usable client area, and FittingZoom steps the requested zoom down until
 * 640x480 times the zoom fits.
 */
#include "engine/window_zoom.h"

#include "platform/window.h"

int FittingZoom(int zoom, int usableWidth, int usableHeight) {
  while (zoom > 1 && (640 * zoom > usableWidth || 480 * zoom > usableHeight)) --zoom;
  return zoom < 1 ? 1 : zoom;
}

int ZoomShown(int chosen) {
  int usableWidth = 0, usableHeight = 0;
  plat::GetUsableClientArea(&usableWidth, &usableHeight);
  return FittingZoom(chosen, usableWidth, usableHeight);
}
