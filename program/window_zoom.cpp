/*
 * Lowers the zoom one step at a time until the scaled 640x480 picture fits.
 */
#include "program/window_zoom.h"

int FittingZoom(int zoom, int usableWidth, int usableHeight) {
  while (zoom > 1 && (640 * zoom > usableWidth || 480 * zoom > usableHeight)) --zoom;
  return zoom < 1 ? 1 : zoom;
}
