/*
 * Uploads a paletted picture into a streaming texture, draws it, and maps window coordinates back
 * to picture coordinates. PresentFrame8 converts each pixel through the palette into texture_,
 * which EnsureTexture grows as needed. ShowPicture then scales it in a window or fits it,
 * letterboxed, in full screen. pictureWidth_, pictureHeight_ and pictureScale_ from the last frame
 * are what RepaintGameWindow, WindowToClient and GetCursorClientPos rely on.
 */
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/sdl/sdl_backend.h"

namespace plat {
namespace {

// The largest rectangle of the picture's shape that fits the area, centred (full screen).
SDL_Rect FitPicture(int areaWidth, int areaHeight, int pictureWidth, int pictureHeight) {
  SDL_Rect rect{0, 0, areaWidth, areaHeight};
  if (pictureWidth <= 0 || pictureHeight <= 0) return rect;
  // Compares aspect ratios by cross-multiplying in 64 bits. For a 1920x1080 area and a 640x480
  // picture, 1920*480 > 1080*640, so the height is kept and the width becomes 1080*640/480 = 1440,
  // centred at x 240.
  if (static_cast<long long>(areaWidth) * pictureHeight > static_cast<long long>(areaHeight) * pictureWidth) {
    rect.w = static_cast<int>(static_cast<long long>(areaHeight) * pictureWidth / pictureHeight);
  } else {
    rect.h = static_cast<int>(static_cast<long long>(areaWidth) * pictureHeight / pictureWidth);
  }
  rect.x = (areaWidth - rect.w) / 2;
  rect.y = (areaHeight - rect.h) / 2;
  return rect;
}

// Rounds towards minus infinity, so points left of or above the picture stay negative: -1 over 2
// gives -1, not 0. b must be positive.
int FloorDiv(long long a, long long b) { return static_cast<int>(a >= 0 ? a / b : -((-a + b - 1) / b)); }

}  // namespace

bool SdlBackend::EnsureTexture(int width, int height) {
  // The texture only grows: a smaller frame reuses it and draws from its top-left corner.
  if (texture_ && width <= textureWidth_ && height <= textureHeight_) return true;
  if (texture_) SDL_DestroyTexture(texture_);
  // Each dimension keeps its largest size so far, so frames of alternating shapes do not recreate
  // the texture every time.
  textureWidth_ = std::max(width, textureWidth_);
  textureHeight_ = std::max(height, textureHeight_);
  texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                               textureWidth_, textureHeight_);
  // Zeroed sizes make the next call try creating the texture again.
  if (!texture_) textureWidth_ = textureHeight_ = 0;
  return texture_ != nullptr;
}

void SdlBackend::PresentFrame8(const std::uint8_t* pixels, int width, int height, int pitch,
                               const Rgb* palette, float scale) {
  if (!renderer_ || width <= 0 || height <= 0 || !EnsureTexture(width, height)) return;
  pictureWidth_ = width;
  pictureHeight_ = height;
  // The palette is converted once per frame so the pixel loop is a plain lookup; palette must hold
  // 256 entries, and alpha is forced opaque.
  Uint32 colours[256];
  for (int i = 0; i < 256; ++i) {
    colours[i] = 0xFF000000u | (Uint32{palette[i].r} << 16) | (Uint32{palette[i].g} << 8) | palette[i].b;
  }
  void* target = nullptr;
  int targetPitch = 0;
  const SDL_Rect source{0, 0, width, height};
  // Only the frame's part is locked; targetPitch is the texture's row stride, which can differ
  // from the source pitch.
  if (SDL_LockTexture(texture_, &source, &target, &targetPitch) != 0) return;
  for (int y = 0; y < height; ++y) {
    const std::uint8_t* in = pixels + static_cast<std::size_t>(y) * static_cast<std::size_t>(pitch);
    auto* out = reinterpret_cast<Uint32*>(static_cast<std::uint8_t*>(target) +
                                          static_cast<std::size_t>(y) * static_cast<std::size_t>(targetPitch));
    for (int x = 0; x < width; ++x) out[x] = colours[in[x]];
  }
  SDL_UnlockTexture(texture_);
  // A scale of zero or less falls back to 1.
  pictureScale_ = scale > 0 ? scale : 1.0f;
  pictureShown_ = true;
  ShowPicture();
}

void SdlBackend::ShowPicture() {
  const SDL_Rect source{0, 0, pictureWidth_, pictureHeight_};
  SDL_Rect place;
  if (fullscreen_) {
    int outputWidth = 0, outputHeight = 0;
    SDL_GetRendererOutputSize(renderer_, &outputWidth, &outputHeight);
    place = FitPicture(outputWidth, outputHeight, pictureWidth_, pictureHeight_);
  } else {
    // In a window the picture is drawn from the top-left corner at pictureScale_: 320x240 at scale
    // 2 fills 640x480.
    place = SDL_Rect{0, 0, static_cast<int>(static_cast<float>(pictureWidth_) * pictureScale_),
                     static_cast<int>(static_cast<float>(pictureHeight_) * pictureScale_)};
  }
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  // Clearing to black gives the letterbox bars in full screen.
  SDL_RenderClear(renderer_);
  SDL_RenderCopy(renderer_, texture_, &source, &place);
  SDL_RenderPresent(renderer_);
}

void SdlBackend::RepaintGameWindow() {
  // There is nothing to redraw until a frame has been presented.
  if (renderer_ && texture_ && pictureShown_) ShowPicture();
}

void SdlBackend::WindowToClient(int* x, int* y) {
  // In a window, window coordinates already are picture coordinates.
  if (!fullscreen_ || !window_) return;
  int windowWidth = 0, windowHeight = 0;
  SDL_GetWindowSize(window_, &windowWidth, &windowHeight);
  // With the 1440x1080 place at x 240 from above, window x 960 gives (960-240)*640/1440 = 320, the
  // middle of the picture.
  const SDL_Rect place = FitPicture(windowWidth, windowHeight, pictureWidth_, pictureHeight_);
  if (place.w <= 0 || place.h <= 0) return;
  *x = FloorDiv(static_cast<long long>(*x - place.x) * pictureWidth_, place.w);
  *y = FloorDiv(static_cast<long long>(*y - place.y) * pictureHeight_, place.h);
}

void SdlBackend::GetCursorClientPos(int* x, int* y) {
  *x = 0;
  *y = 0;
  if (!window_) return;
  // Over the window, the place its own motion events left: the desktop-wide state may be a cached
  // one that moves only with the pointer device itself (not when the pointer is warped, nor on some
  // remote displays). Elsewhere the desktop-wide place, so that a pointer outside still tells where.
  if (SDL_GetMouseFocus() == window_) {
    SDL_GetMouseState(x, y);
  } else {
    int windowX = 0, windowY = 0;
    // Outside the window the desktop position is taken relative to the window's corner, so it may
    // be negative or past the window's size.
    SDL_GetGlobalMouseState(x, y);
    SDL_GetWindowPosition(window_, &windowX, &windowY);
    *x -= windowX;
    *y -= windowY;
  }
  WindowToClient(x, y);
}

}  // namespace plat
