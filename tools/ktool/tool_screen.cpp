// The screen the game draws into when the tool runs it: 640 x 480 bytes in memory with a back buffer
// of the same size for the scenes' fades, and its picture as PNG.
#include <vector>

#include "engine/surface.h"
#include "engine/window_main.h"
#include "tools/ktool/commands.h"
#include "tools/ktool/png_writer.h"

void AttachToolScreen() {
  static std::vector<u8> pixels(640 * 480, 16);
  static std::vector<u8> back(640 * 480, 16);
  g_screen = SurfaceDesc{pixels.data(), 0, 0, 640, 480, 640};
  g_backBuffer = SurfaceDesc{back.data(), 0, 0, 640, 480, 640};
}

void WriteScreenPng(const std::string& path) {
  std::vector<u8> rgba(640 * 480 * 4);
  for (int i = 0; i < 640 * 480; ++i) {
    const Rgb& c = g_mainWindow.palette[g_screen.bits[i]];
    rgba[4 * i] = c.r;
    rgba[4 * i + 1] = c.g;
    rgba[4 * i + 2] = c.b;
    rgba[4 * i + 3] = 255;
  }
  if (!WritePng(path, 640, 480, rgba)) throw ToolError("cannot write " + path);
}
