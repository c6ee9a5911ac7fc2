#pragma once

struct SDL_Keysym;

namespace plat {

// The program's key code for an SDL key, or 0. The keypad and the cursor block are taken by their
// position (the keypad's digits whatever the NumLock state), letters and digits by their meaning.
int KeyFromSdl(const SDL_Keysym& keysym);

}  // namespace plat
