// A platform backend for in-process tests that records the message boxes it is asked to show.
#pragma once

#include <string>
#include <vector>

#include "platform/backend.h"

// One requested box as it reached the backend: its type, its text and its caption.
struct RecordedBox {
  int type;
  std::string text;  // UTF-8
  std::string caption;
};

// Every override except ShowMessageBox does nothing or reports an empty state: the clock stands at
// 0, no window exists, and all sizes and cursor coordinates are 0.
class RecordingBackend : public plat::Backend {
 public:
  std::uint32_t NowMs() override { return 0; }
  void SleepMs(std::uint32_t) override {}
  void PumpSystemEvents() override {}
  void WaitSystemEvent(int) override {}
  bool CreateGameWindow(const plat::WindowSpec&) override { return false; }
  void DestroyGameWindow() override {}
  bool HasGameWindow() override { return false; }
  void SetGameFullscreen(bool) override {}
  bool IsGameFullscreen() override { return false; }
  bool ResizeGameClient(int, int) override { return false; }
  void GetGameClientSize(int* w, int* h) override { *w = *h = 0; }
  void GetScreenSize(int* w, int* h) override { *w = *h = 0; }
  void PresentFrame8(const std::uint8_t*, int, int, int, const plat::Rgb*, float) override {}
  void GetCursorClientPos(int* x, int* y) override { *x = *y = 0; }
  // Records the box and answers Ok every time, so code paths taken on No or Cancel cannot be
  // reached through this backend.
  plat::BoxAnswer ShowMessageBox(int type, const std::string& text, const std::string& caption) override {
    boxes.push_back({type, text, caption});
    return plat::BoxAnswer::Ok;
  }

  std::vector<RecordedBox> boxes;
};

// Installs a recording backend for the life of a test.
class ScopedRecordingBackend {
 public:
  // The backend member is built before this body runs and destroyed after the destructor clears
  // it, so the installed pointer stays valid throughout. Only one instance should be live at a
  // time, because the destructor installs nullptr rather than restoring the earlier backend.
  ScopedRecordingBackend() { plat::SetBackend(&backend); }
  ~ScopedRecordingBackend() { plat::SetBackend(nullptr); }
  RecordingBackend backend;
};
