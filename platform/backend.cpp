/*
 * Routes every platform call to the installed backend, and falls back to a built-in detached
 * backend until one is installed. The detached backend keeps real time, has no window, reports
 * fixed sizes and answers every message box with Closed. The window-title and message-box wrappers
 * convert code page 932 text to UTF-8 before the backend sees it. Message boxes are run through
 * the UI thread whichever thread asks.
 */
#include "platform/backend.h"

#include <atomic>
#include <ctime>

#include "platform/clock.h"
#include "platform/dialog_state.h"
#include "platform/real_clock.h"
#include "platform/script.h"
#include "platform/text.h"
#include "platform/ui_thread.h"

namespace plat {
namespace {

// In use until a backend is installed: real time, no window, no one to answer a message box.
class DetachedBackend : public Backend {
 public:
  std::uint32_t NowMs() override { return RealNowMs(); }
  void SleepMs(std::uint32_t ms) override { RealSleepMs(ms); }
  void PumpSystemEvents() override {}
  // Without system events, waiting is a plain sleep for the timeout, and a negative timeout sleeps
  // 0 ms.
  void WaitSystemEvent(int timeoutMs) override { RealSleepMs(timeoutMs > 0 ? timeoutMs : 0); }
  bool CreateGameWindow(const WindowSpec&) override { return false; }
  void DestroyGameWindow() override {}
  bool HasGameWindow() override { return false; }
  void SetGameFullscreen(bool) override {}
  bool IsGameFullscreen() override { return false; }
  bool ResizeGameClient(int, int) override { return false; }
  // Fixed values give callers defined sizes: a 640x480 client on a 1920x1080 screen.
  void GetGameClientSize(int* width, int* height) override { *width = 640, *height = 480; }
  void GetScreenSize(int* width, int* height) override { *width = 1920, *height = 1080; }
  void PresentFrame8(const std::uint8_t*, int, int, int, const Rgb*, float) override {}
  void GetCursorClientPos(int* x, int* y) override { *x = 0, *y = 0; }
  BoxAnswer ShowMessageBox(int, const std::string&, const std::string&) override {
    return BoxAnswer::Closed;
  }
};

DetachedBackend g_detached;
std::atomic<Backend*> g_backend{nullptr};

}  // namespace

// The time_t result is truncated to 32 bits.
std::uint32_t Backend::CalendarSeconds() { return static_cast<std::uint32_t>(std::time(nullptr)); }

// The default for a backend with no way to answer: the procedure gets Init only. ForceEndDialog
// then ends the dialog with -1, unless Init already ended it with a result of its own.
void Backend::RunModalDialog(DialogHandle dialog, const DialogProc& procedure) {
  SendInitEvent(dialog, procedure);
  ForceEndDialog(dialog);
}

void SetBackend(Backend* backend) {
  g_backend.store(backend);
  NoteUiThread();
}

Backend& CurrentBackend() {
  Backend* backend = g_backend.load();
  // The atomic load lets any thread read the backend pointer while another swaps it. A null
  // pointer selects the detached backend.
  return backend ? *backend : g_detached;
}

// Clock.
std::uint32_t NowMs() { return CurrentBackend().NowMs(); }
void SleepMs(std::uint32_t ms) { CurrentBackend().SleepMs(ms); }
std::uint32_t CalendarSeconds() { return CurrentBackend().CalendarSeconds(); }

// Window.
bool CreateGameWindow(const WindowSpec& layout) { return CurrentBackend().CreateGameWindow(layout); }
void DestroyGameWindow() { CurrentBackend().DestroyGameWindow(); }
bool HasGameWindow() { return CurrentBackend().HasGameWindow(); }
void ShowGameWindow() { CurrentBackend().ShowGameWindow(); }
void MinimiseGameWindow() { CurrentBackend().MinimiseGameWindow(); }
void RestoreGameWindow() { CurrentBackend().RestoreGameWindow(); }
void SetGameFullscreen(bool on) { CurrentBackend().SetGameFullscreen(on); }
bool IsGameFullscreen() { return CurrentBackend().IsGameFullscreen(); }
bool ResizeGameClient(int width, int height) { return CurrentBackend().ResizeGameClient(width, height); }
void GetGameClientSize(int* width, int* height) { CurrentBackend().GetGameClientSize(width, height); }
void GetScreenSize(int* width, int* height) { CurrentBackend().GetScreenSize(width, height); }
void GetUsableClientArea(int* width, int* height) { CurrentBackend().GetUsableClientArea(width, height); }
void CentreGameWindow() { CurrentBackend().CentreGameWindow(); }
void SetGameWindowTitle(const std::string& titleCp932) {
  // Callers pass code page 932, and the backend receives UTF-8.
  CurrentBackend().SetGameWindowTitle(Cp932ToUtf8(titleCp932));
}
void PresentFrame8(const std::uint8_t* pixels, int width, int height, int pitch, const Rgb* palette,
                   float scale) {
  CurrentBackend().PresentFrame8(pixels, width, height, pitch, palette, scale);
}
void GetCursorClientPos(int* x, int* y) { CurrentBackend().GetCursorClientPos(x, y); }
int DisplayBitsPerPixel() { return CurrentBackend().DisplayBitsPerPixel(); }

// Message boxes: shown by the UI thread, also when a worker thread asks.
BoxAnswer ShowMessageBox(int typeCode, const std::string& textCp932, const std::string& captionCp932) {
  // Both texts are converted on the calling thread, before the call moves to the UI thread.
  const std::string text = Cp932ToUtf8(textCp932);
  const std::string caption = Cp932ToUtf8(captionCp932);
  BoxAnswer answer = BoxAnswer::Closed;
  // answer is captured by reference and stays Closed if the lambda does not run.
  RunOnUiThread([&] { answer = CurrentBackend().ShowMessageBox(typeCode, text, caption); });
  return answer;
}

// Scripted runs.
bool ScriptMode() { return CurrentBackend().ScriptMode(); }
void LogEvent(const std::string& line) { CurrentBackend().LogEvent(line); }
// A null name is passed on as "none", so backends do not receive nullptr.
void NoteTask(int id, const char* name) { CurrentBackend().NoteTask(id, name ? name : "none"); }
bool TakeDialogActions(int templateId, std::vector<DialogAction>* out) {
  return CurrentBackend().TakeDialogActions(templateId, out);
}
bool TakeTestHook(const std::string& name) { return CurrentBackend().TakeTestHook(name); }

}  // namespace plat
