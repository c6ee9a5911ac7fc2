// cursor_image: prints the X pointer's image as the server shows it now, "WIDTHxHEIGHT VISIBLE" with
// VISIBLE the number of its pixels that are not fully transparent (0 for a hidden pointer). The
// real-window tests ask it over the game's picture and over its dialogs.
#include <X11/Xlib.h>
#include <X11/extensions/Xfixes.h>
#include <cstdio>

int main() {
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "cursor_image: no X display\n");
    return 2;
  }
  int eventBase = 0, errorBase = 0;
  if (!XFixesQueryExtension(display, &eventBase, &errorBase)) {
    std::fprintf(stderr, "cursor_image: the X server has no XFIXES\n");
    return 2;
  }
  XFixesCursorImage* image = XFixesGetCursorImage(display);
  if (!image) {
    std::fprintf(stderr, "cursor_image: no pointer image\n");
    return 2;
  }
  unsigned long visible = 0;
  const unsigned long count = static_cast<unsigned long>(image->width) * image->height;
  for (unsigned long i = 0; i < count; ++i) {
    if ((image->pixels[i] >> 24) & 0xff) ++visible;
  }
  std::printf("%ux%u %lu\n", image->width, image->height, visible);
  XFree(image);
  XCloseDisplay(display);
  return 0;
}
