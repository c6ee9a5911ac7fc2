// The window an SDL event belongs to.
#pragma once

#include <SDL.h>

namespace plat {

// The id of the window an event belongs to; 0 for events of no window (quit, audio, user events).
Uint32 EventWindowId(const SDL_Event& event);

}  // namespace plat
