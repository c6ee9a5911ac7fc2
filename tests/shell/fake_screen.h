// The game's screen for in-process tests: the display's 640x480 bitmap shown in the fake window (so
// that presenting reaches the fake platform) and a 640x480 back buffer.
#pragma once

#include <algorithm>
#include <vector>

#include "engine/surface.h"
#include "engine/window_main.h"
#include "platform/fake/fake_platform.h"

class FakeScreen {
 public:
  explicit FakeScreen(plat::FakePlatform& platform) : back_(640 * 480, 0) {
    platform.windowCreated = true;
    g_mainWindow.display.Alloc(1);
    g_mainWindow.display.CreateDib(0, 640, 480);
    bits_ = g_mainWindow.display.Bits(0);
    g_screen = SurfaceDesc{bits_, 0, 0, 640, 480, 640};
    g_backBuffer = SurfaceDesc{back_.data(), 0, 0, 640, 480, 640};
    g_mainWindow.state |= CWindMain::kActive;
  }
  ~FakeScreen() {
    g_screen = SurfaceDesc{};
    g_backBuffer = SurfaceDesc{};
    g_mainWindow.display.FreeAll();
  }
  FakeScreen(const FakeScreen&) = delete;
  FakeScreen& operator=(const FakeScreen&) = delete;

  u8& operator[](std::size_t i) const { return bits_[i]; }
  std::size_t size() const { return 640 * 480; }
  void Fill(u8 colour) const { std::fill(bits_, bits_ + size(), colour); }
  std::vector<u8> Copy() const { return std::vector<u8>(bits_, bits_ + size()); }
  std::vector<u8>& back() { return back_; }

 private:
  u8* bits_ = nullptr;
  std::vector<u8> back_;
};
