/*
 * Checks FittingZoom(chosen, usableWidth, usableHeight). It keeps the chosen zoom when the 640 by
 * 480 picture scaled by it fits the usable area, and otherwise falls back to the largest zoom that
 * fits, never below 1. For example, at 2560x1380 zoom 3 needs 1440 rows, so zoom 2 is shown.
 */
#include <gtest/gtest.h>

#include "engine/window_zoom.h"

namespace {

struct ZoomCase {
  const char* desktop;
  int usableWidth, usableHeight;  // the desktop less panels and the window's frame
  int chosen, shown;
};

TEST(WindowZoomTest, AZoomTheDesktopCannotShowFallsBackToTheLargestThatFits) {
  const ZoomCase cases[] = {
      {"3840x2160, panel and frame", 3840, 2092, 3, 3},
      {"2560x1600 without a window manager", 2560, 1600, 3, 3},
      {"2560x1440, panel and frame", 2560, 1380, 3, 2},
      {"1920x1080, panel and frame", 1920, 1012, 3, 2},
      {"1920x1080, panel and frame", 1920, 1012, 2, 2},
      {"1920x1200 without a window manager", 1920, 1200, 3, 2},
      {"1280x1024 without a window manager", 1280, 1024, 2, 2},
      {"1280x1024 with a frame", 1276, 996, 2, 1},
      {"1366x768, panel and frame", 1366, 700, 3, 1},
      {"1366x768, panel and frame", 1366, 700, 2, 1},
      {"3840x2160, zoom one stays", 3840, 2092, 1, 1},
      {"640x480 itself", 640, 480, 2, 1},
      {"smaller than the picture", 600, 400, 3, 1},
  };
  for (const ZoomCase& c : cases) {
    // Zoom 1 is answered even when the usable area is smaller than the picture.
    EXPECT_EQ(FittingZoom(c.chosen, c.usableWidth, c.usableHeight), c.shown) << c.desktop << ", zoom " << c.chosen;
  }
}

}  // namespace
