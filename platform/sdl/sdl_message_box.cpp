/*
 * Shows a modal SDL message box tied to the game window and turns the press into a BoxAnswer. The
 * type code is split: its low four bits choose the button set in ButtonsFor, and other bits choose
 * the icon in IconFlag. Because button ids are the BoxAnswer values, the pressed id converts
 * straight back.
 */
#include <SDL.h>

#include <cstdio>
#include <vector>

#include "platform/sdl/sdl_backend.h"

namespace plat {
namespace {

// Button ids are the answers themselves.
std::vector<SDL_MessageBoxButtonData> ButtonsFor(int typeCode) {
  constexpr Uint32 kEnter = SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT;
  constexpr Uint32 kEsc = SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT;
  const int ok = static_cast<int>(BoxAnswer::Ok), cancel = static_cast<int>(BoxAnswer::Cancel);
  const int yes = static_cast<int>(BoxAnswer::Yes), no = static_cast<int>(BoxAnswer::No);
  // Code 3, for example, gives Yes on Enter, No, and Cancel on Escape; any other set falls back to
  // a lone OK bound to both keys.
  switch (typeCode & 0x0F) {
    case 1: return {{kEnter, yes, "Yes"}, {0, no, "No"}};
    case 2: return {{kEnter, ok, "OK"}, {kEsc, cancel, "Cancel"}};
    case 3: return {{kEnter, yes, "Yes"}, {0, no, "No"}, {kEsc, cancel, "Cancel"}};
    default: return {{kEnter | kEsc, ok, "OK"}};
  }
}

Uint32 IconFlag(int typeCode) {
  // The bits are tested in this order, so a code with several icon bits gets the first one that
  // matches.
  if (typeCode & 0x20) return SDL_MESSAGEBOX_ERROR;
  if (typeCode & 0x80) return SDL_MESSAGEBOX_WARNING;
  if (typeCode & 0x40) return SDL_MESSAGEBOX_INFORMATION;
  return 0;
}

}  // namespace

BoxAnswer SdlBackend::ShowMessageBox(int typeCode, const std::string& textUtf8,
                                     const std::string& captionUtf8) {
  const std::vector<SDL_MessageBoxButtonData> buttons = ButtonsFor(typeCode);
  SDL_MessageBoxData box;
  SDL_zero(box);
  box.flags = IconFlag(typeCode) | SDL_MESSAGEBOX_BUTTONS_LEFT_TO_RIGHT;
  box.window = window_;
  box.title = captionUtf8.c_str();
  box.message = textUtf8.c_str();
  box.numbuttons = static_cast<int>(buttons.size());
  box.buttons = buttons.data();
  int pressed = -1;
  // On failure the text still reaches stderr, so the message is not lost.
  if (SDL_ShowMessageBox(&box, &pressed) != 0) {
    std::fprintf(stderr, "%s: %s\n(message box failed: %s)\n", captionUtf8.c_str(), textUtf8.c_str(),
                 SDL_GetError());
    return BoxAnswer::Closed;
  }
  // pressed stays negative when the box is closed without a button.
  return pressed < 0 ? BoxAnswer::Closed : static_cast<BoxAnswer>(pressed);
}

}  // namespace plat
