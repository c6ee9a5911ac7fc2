// The game window: CWind turns window events into operations; CWindMain keeps the display, the
// palette and the key, click and wheel state that the input snapshot reads every frame, tracks
// activation and minimisation, and switches between a window and full screen.
#pragma once

#include <string>

#include "engine/display.h"
#include "engine/strings.h"
#include "engine/types.h"
#include "platform/events.h"

class CWind {
 public:
  // flags
  static constexpr u32 kCaptureTracking = 0x10;
  static constexpr u32 kLeftHeld = 0x200;
  static constexpr u32 kRightHeld = 0x400;
  static constexpr u32 kLeftUpSeen = 0x1000;

  CWind() = default;
  virtual ~CWind() = default;

  virtual int Destroy();
  virtual i32 WindowProc(const plat::Event& event);
  virtual void OnPaint() {}
  virtual void OnLButtonDown(i32 x, i32 y);
  virtual void OnLButtonUp();
  virtual void OnRButtonDown(i32 x, i32 y);
  virtual void OnRButtonUp();
  virtual void OnKeyDown(int key) {}
  virtual void OnKeyUp(int key) {}
  virtual void OnMouseWheel(int delta) {}
  virtual void Redraw() {}
  virtual void OnActivationChanged();
  virtual void OnDestroyed();

  bool window = false;  // the system window exists
  u32 id = 0;
  u32 flags = 0;
  i32 mouseX = 0, mouseY = 0;
  u16 leftDownX = 0, leftDownY = 0;
  u16 rightDownX = 0, rightDownY = 0;
};

class CWindMain : public CWind {
 public:
  // state
  static constexpr u32 kActive = 1;
  static constexpr u32 kClosing = 2;
  static constexpr u32 kMinimised = 4;
  static constexpr u32 kLeftLatched = 8;
  static constexpr u32 kRightLatched = 0x10;

  CWindMain();

  int CreateMain(const std::string& titleCp932, i32 x, i32 y, i32 width, i32 height, int fullScreen);
  void RequestClose();
  void Minimise();
  // Brings the minimised window back; its minimised bit clears when it is activated again.
  void Restore();
  void ResetInputState();

  i32 WindowProc(const plat::Event& event) override;
  void OnPaint() override;
  void OnKeyDown(int key) override;
  void OnKeyUp(int key) override;
  void OnMouseWheel(int delta) override;
  void Redraw() override;
  void OnActivateApp(bool active);
  void OnDestroyed() override;

  u32 state = 0;
  Rect windowRect{0, 0, 0, 0};
  Rgb palette[256] = {};
  DisplayDib display;
  u8 displayBits = 32;
  u16 functionKeys = 0;
  u16 controlKeys = 0;
  u16 numpadKeys = 0;
  // 1 from a Backspace press (or the system's repeat of it) until the key is let go or the input
  // is reset: one press is seen once by a scene that resets the input after acting on it.
  u8 backspaceKey = 0;
  i32 leftClickX = 0, leftClickY = 0;
  i32 rightClickX = 0, rightClickY = 0;
  i32 wheelCount = 0;
};

extern CWindMain g_mainWindow;

// Full screen on or off; with a window given (the game window), its frame follows.
void SetFullscreen(CWindMain* window, int on);
int IsFullscreen();
// Resizes the game window so that its client area is width x height, keeping its centre.
int ResizeClientArea(i32 width, i32 height);
// 0 detaches text input from the game window, 1 attaches it again; 1 when something changed.
int SetImeEnabled(int enable);
