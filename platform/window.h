// The one game window and the 8-bit display shown in it.
#pragma once

#include <cstdint>
#include <string>

namespace plat {

struct Rgb {
  std::uint8_t r, g, b;
};

struct WindowSpec {
  std::string titleCp932;
  int x = 0, y = 0;            // client-area position on the screen
  int width = 640, height = 480;  // client-area size
  bool framed = true;          // caption and system menu; false: borderless
  bool fullScreen = false;
};

bool CreateGameWindow(const WindowSpec& layout);
void DestroyGameWindow();
bool HasGameWindow();
void ShowGameWindow();
void MinimiseGameWindow();
// Brings a minimised window back and gives it the input focus.
void RestoreGameWindow();
// Full screen is a desktop-sized window that shows the 640x480 picture scaled to fit. Meanwhile the
// picture is the client area: its size is the client size, and mouse positions are in its pixels.
void SetGameFullscreen(bool on);
bool IsGameFullscreen();
// Changes the client area to width x height, keeping the window's centre (left and top edges at 0 or
// more). Returns false when the size did not change.
bool ResizeGameClient(int width, int height);
void GetGameClientSize(int* width, int* height);
void GetScreenSize(int* width, int* height);
// The largest client area a framed window can show whole on the desktop: the desktop less its panels
// and the window's frame.
void GetUsableClientArea(int* width, int* height);
// Moves the client area so that it is centred on the screen.
void CentreGameWindow();
void SetGameWindowTitle(const std::string& titleCp932);

// Shows a width x height 8-bit picture through its 256-colour table at the given zoom, without
// filtering. In a window the picture fills (width*scale) x (height*scale) from the top-left corner;
// in full screen it is fitted to the desktop.
void PresentFrame8(const std::uint8_t* pixels, int width, int height, int pitch, const Rgb* palette,
                   float scale);

// Cursor position in client pixels (may lie outside the client area).
void GetCursorClientPos(int* x, int* y);
// Bits per pixel of the display device.
int DisplayBitsPerPixel();

}  // namespace plat
