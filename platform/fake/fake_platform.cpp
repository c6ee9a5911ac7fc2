/*
 * Implements the backend for tests by keeping window, clock and cursor calls as plain fields the
 * test reads or sets, and by turning the input helpers into posted events that also update the key
 * table. Waiting is real: a condition variable lets another thread's post end WaitSystemEvent
 * early. Message boxes and modal dialogs are answered from queues the test fills, with hooks for
 * the box shown and the idle dialog.
 */
#include "platform/fake/fake_platform.h"

#include <algorithm>
#include <chrono>

#include "platform/dialog_state.h"
#include "platform/events.h"
#include "platform/input.h"
#include "platform/keys.h"
#include "platform/ui_thread.h"

namespace plat {

// The current backend is saved before this one is installed, and the queue and key tables are
// emptied so no input from an earlier test leaks in.
FakePlatform::FakePlatform() : previous_(&CurrentBackend()) {
  SetBackend(this);
  ClearEvents();
  ReleaseAllKeys();
  FlushAsyncKeys();
}

FakePlatform::~FakePlatform() {
  ClearEvents();
  ReleaseAllKeys();
  FlushAsyncKeys();
  // Emptied before the previous backend returns, so events posted to this fake do not reach it.
  SetBackend(previous_);
}

void FakePlatform::Press(int key) {
  NoteKeyHeld(key, true);
  Event event;
  event.type = EventType::KeyDown;
  event.key = key;
  PostEvent(event);
}

void FakePlatform::Release(int key) {
  NoteKeyHeld(key, false);
  Event event;
  event.type = EventType::KeyUp;
  event.key = key;
  PostEvent(event);
}

void FakePlatform::MouseMove(int x, int y) {
  cursorX = x;
  cursorY = y;
  Event event;
  event.type = EventType::MouseMove;
  event.x = x;
  event.y = y;
  // Carries the held-button mask the button helpers keep: 1 left, 2 right, 3 both.
  event.buttons = buttons_;
  PostEvent(event);
}

void FakePlatform::ButtonDown(int x, int y, bool right) {
  buttons_ |= right ? 2 : 1;
  NoteKeyHeld(right ? kKeyRButton : kKeyLButton, true);
  Event event;
  event.type = right ? EventType::RButtonDown : EventType::LButtonDown;
  event.x = x;
  event.y = y;
  PostEvent(event);
}

void FakePlatform::ButtonUp(int x, int y, bool right) {
  buttons_ &= right ? ~2 : ~1;
  NoteKeyHeld(right ? kKeyRButton : kKeyLButton, false);
  Event event;
  event.type = right ? EventType::RButtonUp : EventType::LButtonUp;
  event.x = x;
  event.y = y;
  PostEvent(event);
}

void FakePlatform::Click(int x, int y, bool right) {
  MouseMove(x, y);
  ButtonDown(x, y, right);
  ButtonUp(x, y, right);
}

void FakePlatform::Wheel(int notches) {
  Event event;
  event.type = EventType::MouseWheel;
  // Three notches post one event of 360.
  event.wheel = notches * 120;
  PostEvent(event);
}

std::uint32_t FakePlatform::NowMs() { return now; }

void FakePlatform::SleepMs(std::uint32_t ms) {
  // Virtual time: nothing blocks, and `now`, a 32-bit count, wraps past its maximum.
  now += ms;
  slept += ms;
  if (onSleep) onSleep();
}

void FakePlatform::PumpSystemEvents() {
  ++pumps;
  if (onPump) onPump();
}

// Blocks for real until another thread posts an event or the timeout passes.
void FakePlatform::WaitSystemEvent(int timeoutMs) {
  std::unique_lock<std::mutex> lock(wakeMutex_);
  // Negative timeouts count as 0; a WakeUp made before the wait starts ends it at once because
  // woken_ is already set.
  wakeSignal_.wait_for(lock, std::chrono::milliseconds(std::max(timeoutMs, 0)), [this] { return woken_; });
  // Reset so the next wait blocks until a fresh WakeUp.
  woken_ = false;
}

void FakePlatform::WakeUp() {
  {
    std::lock_guard<std::mutex> lock(wakeMutex_);
    woken_ = true;
  }
  wakeSignal_.notify_all();
}

bool FakePlatform::CreateGameWindow(const WindowSpec& layout) {
  windowCreated = true;
  lastLayout = layout;
  clientWidth = layout.width;
  clientHeight = layout.height;
  fullscreen = layout.fullScreen;
  return true;
}

void FakePlatform::DestroyGameWindow() { windowCreated = false; }
bool FakePlatform::HasGameWindow() { return windowCreated; }
void FakePlatform::MinimiseGameWindow() { ++minimiseCalls; }
void FakePlatform::RestoreGameWindow() { ++restoreCalls; }
void FakePlatform::SetGameFullscreen(bool on) { fullscreen = on; }
bool FakePlatform::IsGameFullscreen() { return fullscreen; }

bool FakePlatform::ResizeGameClient(int width, int height) {
  if (width == clientWidth && height == clientHeight) return false;
  clientWidth = width;
  clientHeight = height;
  return true;
}

void FakePlatform::GetGameClientSize(int* width, int* height) {
  *width = clientWidth;
  *height = clientHeight;
}

void FakePlatform::GetScreenSize(int* width, int* height) {
  *width = screenWidth;
  *height = screenHeight;
}

void FakePlatform::CentreGameWindow() { ++centreCalls; }
void FakePlatform::SetGameWindowTitle(const std::string& title) { titleUtf8 = title; }

void FakePlatform::PresentFrame8(const std::uint8_t* pixels, int width, int height, int pitch,
                                 const Rgb* palette, float scale) {
  ++presents;
  lastWidth = width;
  lastHeight = height;
  lastScale = scale;
  lastPixels.clear();
  // Rows are packed without the pitch padding: width 3, pitch 4, height 2 store 6 bytes.
  for (int y = 0; y < height; ++y) {
    const std::uint8_t* row = pixels + static_cast<std::size_t>(y) * static_cast<std::size_t>(pitch);
    lastPixels.insert(lastPixels.end(), row, row + width);
  }
  // The palette must hold 256 entries.
  std::copy_n(palette, 256, lastPalette.begin());
  if (onPresent) onPresent();
}

void FakePlatform::GetCursorClientPos(int* x, int* y) {
  *x = cursorX;
  *y = cursorY;
}

int FakePlatform::DisplayBitsPerPixel() { return displayBits; }

BoxAnswer FakePlatform::ShowMessageBox(int typeCode, const std::string& textUtf8,
                                       const std::string& captionUtf8) {
  // Recorded before onBox runs, so the hook finds it in boxes too.
  boxes.push_back({typeCode, textUtf8, captionUtf8});
  if (onBox) onBox(boxes.back());
  if (answers.empty()) return BoxAnswer::Closed;
  const BoxAnswer answer = answers.front();
  answers.pop_front();
  return answer;
}

void FakePlatform::RunModalDialog(DialogHandle dialog, const DialogProc& procedure) {
  const auto take = [this](int templateId, std::vector<DialogAction>* out) { return TakeDialogActions(templateId, out); };
  SendInitEvent(dialog, procedure);
  while (!DialogEnded(dialog)) {
    // Runs requests other threads handed to the UI thread, so they are not held up while the
    // dialog is open.
    RunUiRequests();
    if (AnswerDialogOnce(dialog, procedure, take)) continue;
    if (onDialogIdle && onDialogIdle(dialog, DialogTemplateId(dialog))) continue;
    // Ends the dialog (Enter, the close box, then no result), so the loop stops.
    FinishUnansweredDialog(dialog, procedure);
  }
}

bool FakePlatform::ScriptMode() { return scriptMode; }
void FakePlatform::LogEvent(const std::string& line) { log.push_back(line); }
// A null name is stored as "none".
void FakePlatform::NoteTask(int id, const char* name) { tasks.push_back({id, name ? name : "none"}); }
void FakePlatform::NoteExit(int code) { exitCode = code; }

bool FakePlatform::TakeDialogActions(int templateId, std::vector<DialogAction>* out) {
  bool taken = false;
  // Takes only the leading run for this template: a queue of ids 5, 5, 7, 5 gives template 5 the
  // first two, and the 7 then blocks the last 5.
  while (!dialogActions.empty() && dialogActions.front().templateId == templateId) {
    out->push_back(dialogActions.front());
    dialogActions.pop_front();
    taken = true;
  }
  return taken;
}

}  // namespace plat
