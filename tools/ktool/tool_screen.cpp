// The screen the game draws into when the tool runs it: 640 x 480 bytes in memory.
#include <vector>

#include "engine/surface.h"
#include "tools/ktool/commands.h"

void AttachToolScreen() {
  static std::vector<u8> pixels(640 * 480, 16);
  g_screen = SurfaceDesc{pixels.data(), 0, 0, 640, 480, 640};
}
