// The system pointer: hidden over the game window's picture while that window is active, where the
// game draws a pointer of its own; shown everywhere else, over every dialog and message box too.
// SDL's setting holds for all windows of the program at once, so it is set anew whenever the window
// under the pointer, the active window or the open dialogs change.
#include <SDL.h>

#include "platform/sdl/sdl_backend.h"

namespace plat {

bool SdlBackend::PointerOverPicture() {
  if (!window_ || SDL_GetMouseFocus() != window_) return false;
  int x = 0, y = 0;
  SDL_GetMouseState(&x, &y);
  // In a window the picture fills the client area; in full screen it is fitted into the desktop.
  if (!fullscreen_) return true;
  WindowToClient(&x, &y);
  return x >= 0 && y >= 0 && x < pictureWidth_ && y < pictureHeight_;
}

void SdlBackend::UpdatePointer() {
  const bool active = window_ && (SDL_GetWindowFlags(window_) & SDL_WINDOW_INPUT_FOCUS) != 0;
  const int wanted = active && dialogStack_.empty() && PointerOverPicture() ? SDL_DISABLE : SDL_ENABLE;
  if (SDL_ShowCursor(SDL_QUERY) != wanted) SDL_ShowCursor(wanted);
}

}  // namespace plat
