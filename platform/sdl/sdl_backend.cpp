#include "platform/sdl/sdl_backend.h"

#include <SDL.h>

#include <cstdio>

#include "platform/real_clock.h"

namespace plat {

SdlBackend::SdlBackend() = default;

SdlBackend::~SdlBackend() {
  DestroyGameWindow();
  if (videoReady_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  SDL_Quit();
}

std::uint32_t SdlBackend::NowMs() { return RealNowMs(); }

void SdlBackend::SleepMs(std::uint32_t ms) { RealSleepMs(ms); }

bool SdlBackend::EnsureVideo() {
  if (videoReady_) return true;
  // Closing a dialog's window, even the only one, is not a quit.
  SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
  // The game decides what losing the focus in full screen does (it minimises and leaves full screen
  // itself); SDL on its own would not minimise a desktop-sized window, and should not start to.
  SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    std::fprintf(stderr, "SDL video: %s\n", SDL_GetError());
    return false;
  }
  videoReady_ = true;
  const Uint32 type = SDL_RegisterEvents(1);
  if (type != static_cast<Uint32>(-1)) wakeEventType_.store(type);
  return true;
}

void SdlBackend::GetScreenSize(int* width, int* height) {
  SDL_DisplayMode mode;
  const int display = window_ ? SDL_GetWindowDisplayIndex(window_) : 0;
  if (EnsureVideo() && SDL_GetDesktopDisplayMode(display < 0 ? 0 : display, &mode) == 0) {
    *width = mode.w;
    *height = mode.h;
    return;
  }
  *width = 1920;
  *height = 1080;
}

void SdlBackend::GetUsableClientArea(int* width, int* height) {
  SDL_Rect usable{0, 0, 0, 0};
  const int display = window_ ? SDL_GetWindowDisplayIndex(window_) : 0;
  if (!EnsureVideo() || SDL_GetDisplayUsableBounds(display < 0 ? 0 : display, &usable) != 0) {
    GetScreenSize(width, height);
    return;
  }
  // The frame as the window manager reports it; none without one.
  int top = 0, left = 0, bottom = 0, right = 0;
  if (!window_ || fullscreen_ || SDL_GetWindowBordersSize(window_, &top, &left, &bottom, &right) != 0) {
    top = left = bottom = right = 0;
  }
  *width = usable.w - left - right;
  *height = usable.h - top - bottom;
}

int SdlBackend::DisplayBitsPerPixel() {
  SDL_DisplayMode mode;
  if (videoReady_ && SDL_GetDesktopDisplayMode(0, &mode) == 0) {
    const int bits = SDL_BITSPERPIXEL(mode.format);
    return bits == 24 ? 32 : bits;
  }
  return 32;
}

}  // namespace plat
