// The scripted headless driver: the SDL backend (run with SDL's dummy drivers in tests) with a
// virtual millisecond clock, a window that is always active, input and answers taken from a script,
// and an event log.
//
// Lines take effect in the order written. A `press` or click holds the script until its key or
// button is up again, one frame later, or at once when what it pressed opens a message box or
// dialog. A `dialog ID ...` line holds the script until a dialog with that template id has taken it
// and acts on it by control id, and an `answer` line until a message box has taken it; the lines
// after it run only then (so a key held across a dialog's button is pressed before it and released
// after it where the script says). The messages posted to a dialog are delivered too. While the
// script waits for time (`wait ms`, which the dialog's idle passes advance by 1 ms each) or for a
// message box that another thread may ask for, the dialog waits with it; otherwise a dialog with
// nothing to take ends the run, as an unanswered message box does. A line that nothing takes within
// kFramesAfterScriptEnd frames ends the run too. Each dialog writes one log line. A dialog fed by
// another program (the trade) waits with the script's `wait lines`, `wait text`, `wait open` and
// `wait closed` lines, in real time.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "platform/script/event_log.h"
#include "platform/script/script_parser.h"
#include "platform/sdl/sdl_backend.h"

namespace plat {

constexpr std::uint32_t kScriptClockStart = 0x10000;
// The calendar second at which a script starts (a fixed day of 2024).
constexpr std::uint32_t kScriptCalendarStart = 1718000000;
constexpr std::uint64_t kFramesAfterScriptEnd = 3000;
constexpr int kScriptFailureStatus = 3;
// How long an open dialog waits, in virtual milliseconds, for the message box an `answer` line
// holds the script for.
constexpr std::uint32_t kDialogWaitsForBoxMs = 10000;

class ScriptDriver : public SdlBackend {
 public:
  ScriptDriver(std::vector<ScriptLine> lines, std::unique_ptr<EventLog> log);
  // Reads the script (a regular file of at most kMaxScriptBytes) and opens the log (empty path:
  // standard error). On an unreadable or malformed script the error is logged, and written to the
  // standard error stream too when the log is a file, and the answer is null.
  static std::unique_ptr<ScriptDriver> Load(const std::string& scriptPath, const std::string& logPath);

  std::uint32_t NowMs() override;
  std::uint32_t CalendarSeconds() override;
  void SleepMs(std::uint32_t ms) override;
  void PumpSystemEvents() override;
  void WaitSystemEvent(int timeoutMs) override;
  void MinimiseGameWindow() override;
  // The window's client size is logged whenever it changes (`window WxH`, `window fullscreen`).
  bool CreateGameWindow(const WindowSpec& layout) override;
  bool ResizeGameClient(int width, int height) override;
  void SetGameFullscreen(bool on) override;
  // Headless (SDL's dummy video driver) there is no desktop for the window to fit: no limit.
  void GetUsableClientArea(int* width, int* height) override;
  void PresentFrame8(const std::uint8_t* pixels, int width, int height, int pitch, const Rgb* palette,
                     float scale) override;
  void GetCursorClientPos(int* x, int* y) override;
  BoxAnswer ShowMessageBox(int typeCode, const std::string& textUtf8,
                           const std::string& captionUtf8) override;

  bool ScriptMode() override { return true; }
  void LogEvent(const std::string& line) override;
  void NoteTask(int id, const char* name) override;
  void NoteExit(int code) override;
  bool TakeDialogActions(int templateId, std::vector<DialogAction>* out) override;
  bool TakeTestHook(const std::string& name) override;
  void RunModalDialog(DialogHandle dialog, const DialogProc& procedure) override;

 protected:
  bool KeepSystemEvent(const SDL_Event& event) override;
  void AfterWindowShown() override;

 private:
  // Release: a `press` or click holds the script for one frame, until its second half is due.
  enum class Wait { None, Frames, Release, Ms, Task, Reply, Dialog };
  // An `answer` or `dialog` line waiting to be taken.
  struct Reply {
    bool isAnswer = true;
    BoxAnswer answer = BoxAnswer::Ok;
    DialogAction action;
    std::string text;  // for the log
    std::string line;  // the script line, for the log
  };
  // The second half of a `press` or a click, due after the next frame.
  struct Release {
    std::uint64_t frame = 0;
    ScriptOp op = ScriptOp::Press;
    int key = 0;
    int x = 0, y = 0;
  };

  // Executes lines until a wait is not yet satisfied or the script ends.
  void RunScript();
  bool WaitIsOver();
  // A `wait lines`, `wait text`, `wait open` or `wait closed` line: over when the dialogs show it; fails after its
  // time in real milliseconds.
  bool DialogWaitIsOver();
  void Execute(const ScriptLine& line);
  // Queues the reply and holds the script until it is taken.
  void HoldFor(Reply reply);
  void AfterFrame();
  // A message box or dialog opened during a press or click (by its first half) stops the frames:
  // the second half is delivered at once and the script goes on, so that the box takes the next line.
  void EndReleaseHold();
  void Deliver(const Release& release);
  void PostKey(int key, bool down);
  void PostButton(bool right, bool down, int x, int y);
  void MoveCursor(int x, int y);
  void WriteScreenshot(const std::string& path);
  [[noreturn]] void Fail();
  void LogClientSize();

  std::vector<ScriptLine> lines_;
  std::size_t next_ = 0;
  std::unique_ptr<EventLog> log_;
  std::atomic<std::uint32_t> clock_{kScriptClockStart};
  std::uint64_t frames_ = 0;
  bool running_ = false;

  Wait wait_ = Wait::None;
  std::uint64_t waitFrame_ = 0;  // Frames, Release: the frame count to reach; Task, Reply: the frame it began
  std::uint32_t waitStartMs_ = 0;  // Ms, Reply: the clock when it began
  std::uint32_t waitCount_ = 0;  // Ms: milliseconds; Task: frames allowed
  std::string waitTask_;
  ScriptLine waitDialog_;  // Dialog: the `wait lines`, `wait text`, `wait open` or `wait closed` line
  std::uint32_t waitStartRealMs_ = 0;
  bool exhausted_ = false;
  std::uint64_t exhaustedFrame_ = 0;

  std::deque<Reply> replies_;
  std::vector<Release> releases_;
  std::string task4_ = "none", task5_ = "none";
  std::vector<std::string> hooks_;  // asked for by `hook` lines, not taken yet
  int cursorX_ = 0, cursorY_ = 0;
  int buttons_ = 0;
  bool altDown_ = false;

  std::vector<std::uint8_t> picture_;
  int shotWidth_ = 0, shotHeight_ = 0;
  std::array<Rgb, 256> palette_{};
};

}  // namespace plat
