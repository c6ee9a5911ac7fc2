/*
 * Creates, shows and reshapes the single game window with its renderer and texture, and keeps the
 * backend's record of them. CreateGameWindow starts from DestroyGameWindow, so window_, renderer_
 * and texture_ are made or reset together. clientWidth_ and clientHeight_ hold the windowed client
 * size that LeaveDesktop and CentreGameWindow use. windowedX_ and windowedY_ hold the position
 * CoverDesktop saves for LeaveDesktop. With a window, SetGameFullscreen changes fullscreen_ only
 * when the switch succeeds.
 */
#include <SDL.h>

#include <algorithm>
#include <cstdio>

#include "platform/events.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/text.h"

namespace plat {

bool SdlBackend::CreateGameWindow(const WindowSpec& layout) {
  DestroyGameWindow();
  if (!EnsureVideo()) return false;
  // Nearest-pixel scaling keeps stretched pixels sharp; the hint applies to textures created after
  // it.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
  // The window is created hidden, so the renderer and texture exist before it first appears.
  Uint32 flags = SDL_WINDOW_HIDDEN;
  if (!layout.framed) flags |= SDL_WINDOW_BORDERLESS;
  if (layout.fullScreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  // The title arrives as CP932 and is converted, because SDL takes UTF-8 titles.
  const std::string title = Cp932ToUtf8(layout.titleCp932);
  window_ = SDL_CreateWindow(title.c_str(), layout.x, layout.y, layout.width, layout.height, flags);
  if (!window_) {
    std::fprintf(stderr, "SDL window: %s\n", SDL_GetError());
    return false;
  }
  // Acceleration is tried first unless software rendering was asked for; the software renderer
  // also serves when acceleration fails.
  if (!softwareRenderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
  if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  // A 640x480 starting texture; later frames grow it through EnsureTexture.
  if (!renderer_ || !EnsureTexture(640, 480)) {
    std::fprintf(stderr, "SDL renderer: %s\n", SDL_GetError());
    // Tears down the half-made window so no partial state remains.
    DestroyGameWindow();
    return false;
  }
  clientWidth_ = layout.width;
  clientHeight_ = layout.height;
  fullscreen_ = layout.fullScreen;
  // Text input is switched off so key presses do not also produce text events.
  SDL_StopTextInput();
  SDL_ShowWindow(window_);
  SDL_RaiseWindow(window_);
  SDL_SetWindowInputFocus(window_);
  UpdatePointer();
  AfterWindowShown();
  return true;
}

void SdlBackend::AfterWindowShown() {
  if (SDL_GetWindowFlags(window_) & SDL_WINDOW_INPUT_FOCUS) {
    Event event;
    event.type = EventType::Activate;
    event.code = 1;
    PostEvent(event);
  }
}

void SdlBackend::DestroyGameWindow() {
  // Texture, then renderer, then window: each belongs to the one after it.
  if (texture_) SDL_DestroyTexture(texture_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  texture_ = nullptr;
  renderer_ = nullptr;
  window_ = nullptr;
  // Zero sizes make the next EnsureTexture start from the requested size.
  textureWidth_ = textureHeight_ = 0;
  pictureShown_ = false;
}

bool SdlBackend::HasGameWindow() { return window_ != nullptr; }

void SdlBackend::ShowGameWindow() {
  if (!window_) return;
  SDL_ShowWindow(window_);
  SDL_RaiseWindow(window_);
}

void SdlBackend::MinimiseGameWindow() {
  if (window_) SDL_MinimizeWindow(window_);
}

void SdlBackend::RestoreGameWindow() {
  if (!window_) return;
  SDL_RestoreWindow(window_);
  SDL_RaiseWindow(window_);
  SDL_SetWindowInputFocus(window_);
}

void SdlBackend::SetGameFullscreen(bool on) {
  if (on == fullscreen_) return;
  // With no window only the flag changes, and the next CreateGameWindow applies it.
  if (window_ && !(on ? CoverDesktop() : LeaveDesktop())) return;
  fullscreen_ = on;
}

// The window first covers the desktop by itself (all there is to it without a window manager), then
// asks the window manager for full screen, which also lifts it above panels and drops its frame.
bool SdlBackend::CoverDesktop() {
  SDL_Rect bounds{0, 0, 0, 0};
  const int display = SDL_GetWindowDisplayIndex(window_);
  // When the window's display cannot be found, the first display is used.
  if (SDL_GetDisplayBounds(display < 0 ? 0 : display, &bounds) != 0) return false;
  // Saved before the window moves, so LeaveDesktop can put it back.
  SDL_GetWindowPosition(window_, &windowedX_, &windowedY_);
  SDL_SetWindowPosition(window_, bounds.x, bounds.y);
  SDL_SetWindowSize(window_, bounds.w, bounds.h);
  if (SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP) == 0) return true;
  // When full screen is refused, the window goes back to its client size and saved position.
  LeaveDesktop();
  return false;
}

bool SdlBackend::LeaveDesktop() {
  SDL_SetWindowFullscreen(window_, 0);
  // Restores the recorded client size, not the desktop size the window covered.
  SDL_SetWindowSize(window_, clientWidth_, clientHeight_);
  SDL_SetWindowPosition(window_, windowedX_, windowedY_);
  return true;
}

bool SdlBackend::IsGameFullscreen() { return fullscreen_; }

bool SdlBackend::ResizeGameClient(int width, int height) {
  if (!window_ || (width == clientWidth_ && height == clientHeight_)) return false;
  int x = 0, y = 0;
  SDL_GetWindowPosition(window_, &x, &y);
  // Keeps the centre in place: growing from 640 to 800 wide moves x left by 80, but never past 0.
  x = std::max(0, x - (width - clientWidth_) / 2);
  y = std::max(0, y - (height - clientHeight_) / 2);
  SDL_SetWindowSize(window_, width, height);
  // In full screen the window is not moved; the recorded size serves when full screen is left.
  if (!fullscreen_) SDL_SetWindowPosition(window_, x, y);
  clientWidth_ = width;
  clientHeight_ = height;
  return true;
}

void SdlBackend::GetGameClientSize(int* width, int* height) {
  *width = fullscreen_ ? pictureWidth_ : clientWidth_;
  *height = fullscreen_ ? pictureHeight_ : clientHeight_;
}

void SdlBackend::CentreGameWindow() {
  if (!window_ || fullscreen_) return;
  SDL_Rect bounds{0, 0, 0, 0};
  const int display = SDL_GetWindowDisplayIndex(window_);
  if (SDL_GetDisplayBounds(display < 0 ? 0 : display, &bounds) != 0) return;
  // Centres the windowed client size on the window's display.
  SDL_SetWindowPosition(window_, bounds.x + (bounds.w - clientWidth_) / 2,
                        bounds.y + (bounds.h - clientHeight_) / 2);
}

void SdlBackend::SetGameWindowTitle(const std::string& titleUtf8) {
  if (window_) SDL_SetWindowTitle(window_, titleUtf8.c_str());
}

}  // namespace plat
