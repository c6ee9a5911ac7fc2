/*
 * Turns an SDL key into the program's key code in two passes. KeyFromScancode goes by the key's
 * position for the keypad, the function keys and the cursor block. Only when that gives kKeyNone
 * does KeyFromKeycode go by the key's meaning, covering letters, digits, modifiers and a few
 * others.
 */
#include "platform/sdl/sdl_keys.h"

#include <SDL.h>

#include "platform/keys.h"

namespace plat {
namespace {

int KeyFromScancode(SDL_Scancode code) {
  // Keypad 1 to 9 map onto consecutive codes after kKeyNumpad0: KP_5 gives kKeyNumpad0 + 5.
  if (code >= SDL_SCANCODE_KP_1 && code <= SDL_SCANCODE_KP_9) return kKeyNumpad0 + 1 + (code - SDL_SCANCODE_KP_1);
  if (code >= SDL_SCANCODE_F1 && code <= SDL_SCANCODE_F12) return kKeyF1 + (code - SDL_SCANCODE_F1);
  switch (code) {
    case SDL_SCANCODE_KP_0: return kKeyNumpad0;
    // The keypad's decimal key always acts as Delete, as the keypad digits ignore NumLock.
    case SDL_SCANCODE_KP_PERIOD: return kKeyDelete;
    case SDL_SCANCODE_KP_ENTER: return kKeyEnter;
    case SDL_SCANCODE_INSERT: return kKeyInsert;
    case SDL_SCANCODE_DELETE: return kKeyDelete;
    case SDL_SCANCODE_HOME: return kKeyHome;
    case SDL_SCANCODE_END: return kKeyEnd;
    case SDL_SCANCODE_PAGEUP: return kKeyPageUp;
    case SDL_SCANCODE_PAGEDOWN: return kKeyPageDown;
    case SDL_SCANCODE_UP: return kKeyUp;
    case SDL_SCANCODE_DOWN: return kKeyDown;
    case SDL_SCANCODE_LEFT: return kKeyLeft;
    case SDL_SCANCODE_RIGHT: return kKeyRight;
    default: return kKeyNone;
  }
}

int KeyFromKeycode(SDL_Keycode code) {
  // Keycodes follow the keyboard layout, so a letter maps by what it types: the key that types 'q'
  // gives kKeyA + 16.
  if (code >= SDLK_a && code <= SDLK_z) return kKeyA + (code - SDLK_a);
  if (code >= SDLK_0 && code <= SDLK_9) return kKey0 + (code - SDLK_0);
  switch (code) {
    case SDLK_LSHIFT:
    case SDLK_RSHIFT: return kKeyShift;
    case SDLK_LCTRL:
    case SDLK_RCTRL: return kKeyCtrl;
    case SDLK_LALT:
    case SDLK_RALT: return kKeyAlt;
    case SDLK_SPACE: return kKeySpace;
    case SDLK_RETURN: return kKeyEnter;
    case SDLK_ESCAPE: return kKeyEsc;
    case SDLK_TAB: return kKeyTab;
    case SDLK_BACKSPACE: return kKeyBackspace;
    default: return kKeyNone;
  }
}

}  // namespace

int KeyFromSdl(const SDL_Keysym& keysym) {
  const int byPosition = KeyFromScancode(keysym.scancode);
  return byPosition != kKeyNone ? byPosition : KeyFromKeycode(keysym.sym);
}

}  // namespace plat
