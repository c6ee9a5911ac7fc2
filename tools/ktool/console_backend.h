// The backend the command-line tools run the game's code on: no window, message boxes to standard
// error and a virtual clock.
#pragma once

#include <cstdio>
#include <string>

#include "platform/backend.h"

// Message boxes of the engine go to standard error. The clock is virtual: only sleeping advances it,
// so the game's timed waits and fades run through at once.
class ConsoleBackend : public plat::Backend {
 public:
  std::uint32_t NowMs() override { return now_; }
  void SleepMs(std::uint32_t ms) override { now_ += ms; }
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
  plat::BoxAnswer ShowMessageBox(int, const std::string& text, const std::string&) override {
    std::fprintf(stderr, "ktool: %s\n", text.c_str());
    return plat::BoxAnswer::Ok;
  }

 private:
  std::uint32_t now_ = 0;
};
