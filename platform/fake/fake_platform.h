// In-process stand-in for unit tests: a virtual clock, a window that is only state, recorded frames,
// message boxes answered from a queue, and helpers that post input. Constructing one installs it;
// destroying it puts the previous backend back. It also empties the event queue and the key table.
#pragma once

#include <array>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "platform/backend.h"

namespace plat {

struct FakeBox {
  int type = 0;
  std::string text;     // UTF-8
  std::string caption;  // UTF-8
};

struct FakeTask {
  int id = 0;
  std::string name;
};

class FakePlatform : public Backend {
 public:
  FakePlatform();
  ~FakePlatform() override;
  FakePlatform(const FakePlatform&) = delete;
  FakePlatform& operator=(const FakePlatform&) = delete;

  // Clock: SleepMs adds to `now` and to `slept`.
  std::uint32_t now = 0x10000;
  std::uint64_t slept = 0;

  // Window.
  bool windowCreated = false;
  WindowSpec lastLayout;  // of the last CreateGameWindow
  int clientWidth = 640, clientHeight = 480;
  bool fullscreen = false;
  int screenWidth = 1920, screenHeight = 1080;
  int minimiseCalls = 0;
  int restoreCalls = 0;
  int centreCalls = 0;
  std::string titleUtf8;
  int displayBits = 32;

  // Presented frames: the count and a copy of the last one (rows packed, width bytes each).
  int presents = 0;
  std::vector<std::uint8_t> lastPixels;
  int lastWidth = 0, lastHeight = 0;
  std::array<Rgb, 256> lastPalette{};
  float lastScale = 0;

  // Cursor position in client pixels, as GetCursorClientPos answers it.
  int cursorX = 0, cursorY = 0;

  // Message boxes: answers taken from the front (Closed when none is queued); every box shown.
  // onBox, when set, runs while a box is up, before it is answered.
  std::deque<BoxAnswer> answers;
  std::vector<FakeBox> boxes;
  std::function<void(const FakeBox& box)> onBox;
  // Dialogs: each takes the actions queued for its template id, in order, and the messages posted
  // to it. When neither is there, onDialogIdle (when set) may act on it and answers true when it
  // did; otherwise the dialog is finished as nobody answers it (Enter, then the close box).
  std::deque<DialogAction> dialogActions;
  std::function<bool(DialogHandle dialog, int templateId)> onDialogIdle;

  // What the program reported.
  bool scriptMode = false;
  std::vector<FakeTask> tasks;
  std::vector<std::string> log;
  int exitCode = -1;  // -1 until NoteExit

  // Calls of PumpSystemEvents, and hooks the tests may set: run on every pump, after every present,
  // and after every sleep.
  int pumps = 0;
  std::function<void()> onPump;
  std::function<void()> onPresent;
  std::function<void()> onSleep;

  // Input helpers: post the events and keep the asynchronous key table as the backends do.
  void Press(int key);    // KeyDown, key held
  void Release(int key);  // KeyUp, key released
  void MouseMove(int x, int y);  // moves the cursor too
  void ButtonDown(int x, int y, bool right = false);
  void ButtonUp(int x, int y, bool right = false);
  void Click(int x, int y, bool right = false);  // move, down, up
  void Wheel(int notches);  // one event of notches x 120

  // Backend.
  std::uint32_t NowMs() override;
  void SleepMs(std::uint32_t ms) override;
  void PumpSystemEvents() override;
  void WaitSystemEvent(int timeoutMs) override;
  void WakeUp() override;
  bool CreateGameWindow(const WindowSpec& layout) override;
  void DestroyGameWindow() override;
  bool HasGameWindow() override;
  void MinimiseGameWindow() override;
  void RestoreGameWindow() override;
  void SetGameFullscreen(bool on) override;
  bool IsGameFullscreen() override;
  bool ResizeGameClient(int width, int height) override;
  void GetGameClientSize(int* width, int* height) override;
  void GetScreenSize(int* width, int* height) override;
  void CentreGameWindow() override;
  void SetGameWindowTitle(const std::string& titleUtf8) override;
  void PresentFrame8(const std::uint8_t* pixels, int width, int height, int pitch, const Rgb* palette,
                     float scale) override;
  void GetCursorClientPos(int* x, int* y) override;
  int DisplayBitsPerPixel() override;
  BoxAnswer ShowMessageBox(int typeCode, const std::string& textUtf8,
                           const std::string& captionUtf8) override;
  void RunModalDialog(DialogHandle dialog, const DialogProc& procedure) override;
  bool ScriptMode() override;
  void LogEvent(const std::string& line) override;
  void NoteTask(int id, const char* name) override;
  void NoteExit(int code) override;
  bool TakeDialogActions(int templateId, std::vector<DialogAction>* out) override;

 private:
  Backend* previous_ = nullptr;
  int buttons_ = 0;
  std::mutex wakeMutex_;
  std::condition_variable wakeSignal_;
  bool woken_ = false;
};

}  // namespace plat
