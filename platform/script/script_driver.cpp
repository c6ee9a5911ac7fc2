/*
 * Drives the program from a parsed script instead of a user. It extends the SDL backend with a
 * virtual clock that only the UI thread's sleeps and waits advance, posts keys, clicks and cursor
 * moves as events, and answers message boxes and modal dialogs from a queue of replies. RunScript
 * executes lines until one sets a wait that is not yet over; it is entered again on each event
 * pump, presented frame, message box and modal dialog pass. Any unmet expectation logs a line and
 * ends the process at once with kScriptFailureStatus.
 */
#include "platform/script/script_driver.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "platform/bmp.h"
#include "platform/dialog_state.h"
#include "platform/events.h"
#include "platform/input.h"
#include "platform/keys.h"
#include "platform/real_clock.h"
#include "platform/script/script_file.h"
#include "platform/ui_thread.h"

namespace plat {
namespace {

// Any answer other than the four named ones, such as Closed, is logged as "closed".
const char* AnswerWord(BoxAnswer answer) {
  switch (answer) {
    case BoxAnswer::Ok: return "ok";
    case BoxAnswer::Cancel: return "cancel";
    case BoxAnswer::Yes: return "yes";
    case BoxAnswer::No: return "no";
    default: return "closed";
  }
}

// Only the low four bits choose the set of buttons, and codes 0 and 4 to 15 offer OK alone.
// Example: type 0x24 has low bits 4, so a scripted yes does not fit.
bool BoxHasButton(int typeCode, BoxAnswer answer) {
  switch (typeCode & 0x0F) {
    case 1: return answer == BoxAnswer::Yes || answer == BoxAnswer::No;
    case 2: return answer == BoxAnswer::Ok || answer == BoxAnswer::Cancel;
    case 3: return answer == BoxAnswer::Yes || answer == BoxAnswer::No || answer == BoxAnswer::Cancel;
    default: return answer == BoxAnswer::Ok;
  }
}

void Post(const Event& event) { PostEvent(event); }

}  // namespace

ScriptDriver::ScriptDriver(std::vector<ScriptLine> lines, std::unique_ptr<EventLog> log)
    : lines_(std::move(lines)), log_(std::move(log)) {
  softwareRenderer_ = true;
}

// The log is opened first so that read and parse errors can be written to it. refuse also echoes
// them on standard error when the log is a file. Read errors are numbered 0; parse errors carry
// the parser's number.
std::unique_ptr<ScriptDriver> ScriptDriver::Load(const std::string& scriptPath, const std::string& logPath) {
  auto log = std::make_unique<EventLog>(logPath);
  const auto refuse = [&log](const std::string& line) {
    log->Write(line);
    if (!log->ToStandardError()) std::fprintf(stderr, "%s\n", line.c_str());
  };
  std::string text;
  std::string readError;
  if (!ReadScriptFile(scriptPath, &text, &readError)) {
    refuse("script error 0: " + readError);
    return nullptr;
  }
  std::vector<ScriptLine> lines;
  ScriptError error;
  if (!ParseScript(text, &lines, &error)) {
    refuse("script error " + std::to_string(error.number) + ": " + error.text);
    return nullptr;
  }
  return std::make_unique<ScriptDriver>(std::move(lines), std::move(log));
}

// The clock: only sleeping on the UI thread moves it; other threads sleep for real.
std::uint32_t ScriptDriver::NowMs() { return clock_.load(); }

// The calendar is virtual too, so that what is seeded from it (the floors of the cave, the arenas)
// comes out the same on every run of a script.
std::uint32_t ScriptDriver::CalendarSeconds() { return kScriptCalendarStart + clock_.load() / 1000; }

// On the UI thread the sleep returns at once and NowMs moves forward by ms, so a 16 ms sleep there
// costs no real time.
void ScriptDriver::SleepMs(std::uint32_t ms) {
  if (OnUiThread()) {
    clock_.fetch_add(ms);
  } else {
    RealSleepMs(ms);
  }
}

void ScriptDriver::WaitSystemEvent(int timeoutMs) {
  // Waiting for an event is time passing too; the real wait is kept short for other threads' posts.
  if (timeoutMs > 0) clock_.fetch_add(static_cast<std::uint32_t>(timeoutMs));
  SdlBackend::WaitSystemEvent(1);
}

// Each event pass also gives the script a turn, so lines waiting on time or on dialogs move on
// even when no frame is presented.
void ScriptDriver::PumpSystemEvents() {
  SdlBackend::PumpSystemEvents();
  RunScript();
}

// The script is the only input, and repaints would count as frames: only closing comes through.
bool ScriptDriver::KeepSystemEvent(const SDL_Event& event) {
  if (event.type == SDL_QUIT) return true;
  return event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE;
}

// Posts an Activate event with code 1 as soon as the window shows, so the program always finds
// itself active.
void ScriptDriver::AfterWindowShown() {
  Event event;
  event.type = EventType::Activate;
  event.code = 1;
  Post(event);
}

bool ScriptDriver::CreateGameWindow(const WindowSpec& layout) {
  if (!SdlBackend::CreateGameWindow(layout)) return false;
  LogClientSize();
  return true;
}

bool ScriptDriver::ResizeGameClient(int width, int height) {
  if (!SdlBackend::ResizeGameClient(width, height)) return false;
  LogClientSize();
  return true;
}

// Logs only when the mode really changed, judged before and after the call, so a refused or
// repeated request writes nothing. Leaving fullscreen logs the restored size instead.
void ScriptDriver::SetGameFullscreen(bool on) {
  const bool was = IsGameFullscreen();
  SdlBackend::SetGameFullscreen(on);
  if (was == IsGameFullscreen()) return;
  if (IsGameFullscreen()) {
    LogEvent("window fullscreen");
  } else {
    LogClientSize();
  }
}

void ScriptDriver::GetUsableClientArea(int* width, int* height) {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driver && std::strcmp(driver, "dummy") == 0) {
    *width = *height = std::numeric_limits<int>::max();
    return;
  }
  SdlBackend::GetUsableClientArea(width, height);
}

void ScriptDriver::LogClientSize() {
  int width = 0, height = 0;
  GetGameClientSize(&width, &height);
  LogEvent("window " + std::to_string(width) + "x" + std::to_string(height));
}

// The window stays active: a minimised window is at once given back to the program.
void ScriptDriver::MinimiseGameWindow() { AfterWindowShown(); }

void ScriptDriver::GetCursorClientPos(int* x, int* y) {
  *x = cursorX_;
  *y = cursorY_;
}

void ScriptDriver::PresentFrame8(const std::uint8_t* pixels, int width, int height, int pitch,
                                 const Rgb* palette, float scale) {
  SdlBackend::PresentFrame8(pixels, width, height, pitch, palette, scale);
  // A frame with no area, or with a pitch narrower than its width, keeps the previous picture but
  // still counts as a frame.
  if (width > 0 && height > 0 && pitch >= width) {
    shotWidth_ = width;
    shotHeight_ = height;
    picture_.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
      // Rows are packed tightly: a 640×480 frame with pitch 648 yields 307200 bytes.
      std::copy_n(pixels + static_cast<std::size_t>(y) * static_cast<std::size_t>(pitch), width,
                  picture_.begin() + static_cast<std::ptrdiff_t>(y) * width);
    }
    // Always copies 256 entries, so the palette given must hold 256.
    std::copy_n(palette, 256, palette_.begin());
  }
  AfterFrame();
}

// Releases due now are posted before the script runs, so the next line's input comes after the key
// or button is up.
void ScriptDriver::AfterFrame() {
  ++frames_;
  std::vector<Release> due;
  for (auto it = releases_.begin(); it != releases_.end();) {
    if (it->frame <= frames_) {
      due.push_back(*it);
      it = releases_.erase(it);
    } else {
      ++it;
    }
  }
  for (const Release& release : due) Deliver(release);
  RunScript();
  // Once the lines run out, the program gets kFramesAfterScriptEnd more frames to exit on its own.
  // Example: exhausted at frame 100, the run fails at frame 3100.
  if (exhausted_ && frames_ - exhaustedFrame_ >= kFramesAfterScriptEnd) {
    LogEvent("script exhausted");
    Fail();
  }
}

// Posts the up half: the key of a press, or the button of a click at the position where it went
// down.
void ScriptDriver::Deliver(const Release& release) {
  if (release.op == ScriptOp::Press) {
    PostKey(release.key, false);
  } else {
    PostButton(release.op == ScriptOp::RightClick, false, release.x, release.y);
  }
}

// Reached when a box or dialog opens. Only during a Release wait does it post every pending up
// half and lift the wait, so the box can take the next line.
void ScriptDriver::EndReleaseHold() {
  if (wait_ != Wait::Release) return;
  for (const Release& release : releases_) Deliver(release);
  releases_.clear();
  wait_ = Wait::None;
}

void ScriptDriver::RunScript() {
  // A call that arrives while lines are being executed returns at once, so lines never run nested
  // or out of order.
  if (running_) return;
  running_ = true;
  for (;;) {
    if (wait_ != Wait::None) {
      if (!WaitIsOver()) break;
      wait_ = Wait::None;
    }
    // The end of the script is recorded once, at its frame, for AfterFrame's grace period.
    if (next_ >= lines_.size()) {
      if (!exhausted_) {
        exhausted_ = true;
        exhaustedFrame_ = frames_;
      }
      break;
    }
    Execute(lines_[next_++]);
  }
  running_ = false;
}

// Release waits end on the frame count just as Frames waits do. The Ms test uses unsigned
// subtraction, so it still measures correctly when the clock wraps. Task and Reply waits fail once
// their frame allowance passes.
bool ScriptDriver::WaitIsOver() {
  switch (wait_) {
    case Wait::Frames:
    case Wait::Release:
      return frames_ >= waitFrame_;
    case Wait::Ms:
      return clock_.load() - waitStartMs_ >= waitCount_;
    case Wait::Task:
      if (task5_ == waitTask_) return true;
      if (frames_ - waitFrame_ >= waitCount_) {
        LogEvent("wait task " + waitTask_ + " failed");
        Fail();
      }
      return false;
    case Wait::Dialog:
      return DialogWaitIsOver();
    case Wait::Reply:
      if (replies_.empty()) return true;
      if (frames_ - waitFrame_ >= kFramesAfterScriptEnd) {
        LogEvent("not taken: " + replies_.front().line);
        Fail();
      }
      return false;
    default:
      return true;
  }
}

// Open and closed waits only ask whether a dialog with the template exists. Lines compares the
// list's line count with index; text searches the control's text for name. Any kind fails after
// count real milliseconds.
bool ScriptDriver::DialogWaitIsOver() {
  const ScriptLine& line = waitDialog_;
  const DialogHandle dialog = FindOpenDialogByTemplate(line.dialog.templateId);
  if (line.op == ScriptOp::WaitClosed && dialog == 0) return true;
  if (line.op == ScriptOp::WaitOpen && dialog != 0) return true;
  if (dialog != 0) {
    if (line.op == ScriptOp::WaitLines && DialogListLineCount(dialog, line.dialog.control) == line.dialog.index) {
      return true;
    }
    if (line.op == ScriptOp::WaitText &&
        DialogItemTextUtf8(dialog, line.dialog.control).find(line.name) != std::string::npos) {
      return true;
    }
  }
  if (RealNowMs() - waitStartRealMs_ >= line.count) {
    LogEvent(line.text + " failed");
    Fail();
  }
  return false;
}

// Wait lines only set the wait, and RunScript tests it on its next loop: wait frames 0 sets
// waitFrame_ to frames_ and ends at once.
void ScriptDriver::Execute(const ScriptLine& line) {
  switch (line.op) {
    case ScriptOp::WaitFrames:
      wait_ = Wait::Frames;
      waitFrame_ = frames_ + line.count;
      break;
    case ScriptOp::WaitMs:
      wait_ = Wait::Ms;
      waitStartMs_ = clock_.load();
      waitCount_ = line.count;
      break;
    case ScriptOp::WaitTask:
      wait_ = Wait::Task;
      waitTask_ = line.name;
      waitFrame_ = frames_;
      waitCount_ = line.count;
      break;
    case ScriptOp::WaitLines:
    case ScriptOp::WaitText:
    case ScriptOp::WaitOpen:
    case ScriptOp::WaitClosed:
      wait_ = Wait::Dialog;
      waitDialog_ = line;
      waitStartRealMs_ = RealNowMs();
      break;
    case ScriptOp::KeyDown:
    case ScriptOp::KeyUp:
      PostKey(line.key, line.op == ScriptOp::KeyDown);
      break;
    case ScriptOp::Press:
      // Down for one frame: the next line runs once the key is up again.
      PostKey(line.key, true);
      // The up half is due after the next frame, and the Release wait holds the script until then.
      releases_.push_back({frames_ + 1, ScriptOp::Press, line.key, 0, 0});
      wait_ = Wait::Release;
      waitFrame_ = frames_ + 1;
      break;
    case ScriptOp::Mouse:
    case ScriptOp::Click:
    case ScriptOp::RightClick: {
      // Script coordinates are in 640-wide units, scaled by the client's whole zoom: a 1280×960
      // client gives zoom 2, so (100, 50) becomes (200, 100); anything narrower than 1280 keeps
      // zoom 1.
      int width = 640, height = 480;
      GetGameClientSize(&width, &height);
      const int zoom = std::max(1, width / 640);
      MoveCursor(line.x * zoom, line.y * zoom);
      if (line.op == ScriptOp::Mouse) break;
      const bool right = line.op == ScriptOp::RightClick;
      PostButton(right, true, cursorX_, cursorY_);
      // The up half keeps the position where the button went down.
      releases_.push_back({frames_ + 1, line.op, 0, cursorX_, cursorY_});
      wait_ = Wait::Release;
      waitFrame_ = frames_ + 1;
      break;
    }
    // The answer joins the reply queue, and the script holds until a message box takes it.
    case ScriptOp::Answer: {
      Reply reply;
      reply.answer = line.answer;
      reply.text = AnswerWord(line.answer);
      reply.line = line.text;
      HoldFor(std::move(reply));
      break;
    }
    // A dialog action waits in the same queue until TakeDialogActions is called with its template
    // id.
    case ScriptOp::Dialog: {
      Reply reply;
      reply.isAnswer = false;
      reply.action = line.dialog;
      reply.text = line.text;
      reply.line = line.text;
      HoldFor(std::move(reply));
      break;
    }
    case ScriptOp::Screenshot:
      WriteScreenshot(line.name);
      break;
    case ScriptOp::Hook:
      hooks_.push_back(line.name);
      break;
    // Posts Close as closing the window would; when the program ends is left to the program.
    case ScriptOp::Quit: {
      Event event;
      event.type = EventType::Close;
      Post(event);
      break;
    }
  }
}

// Queues behind any earlier replies. waitFrame_ times the Reply wait's failure, and waitStartMs_
// times RunModalDialog's wait for a box.
void ScriptDriver::HoldFor(Reply reply) {
  replies_.push_back(std::move(reply));
  wait_ = Wait::Reply;
  waitFrame_ = frames_;
  waitStartMs_ = clock_.load();
}

// Alt is tracked, so that any key going down while Alt is held, and F10 at any time, arrives as a
// system key; key-ups are always plain.
void ScriptDriver::PostKey(int key, bool down) {
  Event event;
  event.key = key;
  NoteKeyHeld(key, down);
  if (down) {
    if (key == kKeyAlt) altDown_ = true;
    event.type = altDown_ || key == kKeyF10 ? EventType::SysKeyDown : EventType::KeyDown;
  } else {
    if (key == kKeyAlt) altDown_ = false;
    event.type = EventType::KeyUp;
  }
  Post(event);
}

// In the button mask carried by cursor moves, bit 1 is left and bit 2 is right: left down and then
// right down gives 3.
void ScriptDriver::PostButton(bool right, bool down, int x, int y) {
  const int bit = right ? 2 : 1;
  buttons_ = down ? (buttons_ | bit) : (buttons_ & ~bit);
  NoteKeyHeld(right ? kKeyRButton : kKeyLButton, down);
  Event event;
  event.type = right ? (down ? EventType::RButtonDown : EventType::RButtonUp)
                     : (down ? EventType::LButtonDown : EventType::LButtonUp);
  event.x = x;
  event.y = y;
  Post(event);
}

void ScriptDriver::MoveCursor(int x, int y) {
  cursorX_ = x;
  cursorY_ = y;
  Event event;
  event.type = EventType::MouseMove;
  event.x = x;
  event.y = y;
  event.buttons = buttons_;
  Post(event);
}

// The last presented frame is written as an 8-bit BMP with its palette. No frame yet, a failed
// write or a failed close is only logged; the run goes on.
void ScriptDriver::WriteScreenshot(const std::string& path) {
  bool written = false;
  if (!picture_.empty()) {
    const std::vector<std::uint8_t> file =
        EncodeBmp8(picture_.data(), shotWidth_, shotHeight_, shotWidth_, palette_.data());
    if (std::FILE* out = std::fopen(path.c_str(), "wb")) {
      written = std::fwrite(file.data(), 1, file.size(), out) == file.size();
      written = std::fclose(out) == 0 && written;
    }
  }
  if (!written) LogEvent("screenshot " + path + " failed");
}

// Releases any pending press, then runs the script, so an answer line right after the press that
// opened the box is queued by now. The head reply must be an answer, or the run fails. An answer
// the box lacks comes back as Closed: type 0x01 with a scripted cancel logs answer=closed.
BoxAnswer ScriptDriver::ShowMessageBox(int typeCode, const std::string& textUtf8,
                                       const std::string& captionUtf8) {
  EndReleaseHold();
  RunScript();
  char type[16];
  std::snprintf(type, sizeof type, "0x%02x", typeCode & 0xFF);
  const std::string box =
      std::string("msgbox type=") + type + " caption=" + QuoteForLog(captionUtf8) + " text=" + QuoteForLog(textUtf8);
  if (replies_.empty() || !replies_.front().isAnswer) {
    LogEvent(box);
    LogEvent("no answer");
    Fail();
  }
  BoxAnswer answer = replies_.front().answer;
  replies_.pop_front();
  if (!BoxHasButton(typeCode, answer)) answer = BoxAnswer::Closed;
  LogEvent(box + " answer=" + AnswerWord(answer));
  return answer;
}

// One line at a time: the line after it runs at the next pass, once this one has been acted on.
bool ScriptDriver::TakeDialogActions(int templateId, std::vector<DialogAction>* out) {
  // Runs the script first, so a dialog line that follows a finished wait reaches the queue in the
  // same pass.
  RunScript();
  if (replies_.empty() || replies_.front().isAnswer || replies_.front().action.templateId != templateId) {
    return false;
  }
  out->push_back(replies_.front().action);
  replies_.pop_front();
  return true;
}

// Each hook line is used once; two hook lines with the same name allow two uses.
bool ScriptDriver::TakeTestHook(const std::string& name) {
  const auto hook = std::find(hooks_.begin(), hooks_.end(), name);
  if (hook == hooks_.end()) return false;
  hooks_.erase(hook);
  LogEvent("hook " + name);
  return true;
}

// Each pass runs the other threads' UI requests, advances the script, and lets the dialog take a
// queued action. With nothing to take, the dialog waits only while the script waits for time, for
// a dialog state, or for a box due within kDialogWaitsForBoxMs virtual milliseconds. Each idle
// pass adds 1 ms, so wait ms 50 ends after 50 passes.
void ScriptDriver::RunModalDialog(DialogHandle dialog, const DialogProc& procedure) {
  const auto take = [this](int templateId, std::vector<DialogAction>* out) { return TakeDialogActions(templateId, out); };
  EndReleaseHold();
  SendInitEvent(dialog, procedure);
  while (!DialogEnded(dialog)) {
    RunUiRequests();
    RunScript();
    if (AnswerDialogOnce(dialog, procedure, take)) continue;
    const bool boxDue = wait_ == Wait::Reply && !replies_.empty() && replies_.front().isAnswer &&
                        clock_.load() - waitStartMs_ < kDialogWaitsForBoxMs;
    if (wait_ != Wait::Ms && wait_ != Wait::Dialog && !boxDue) {
      // No line of the script answers this dialog: the run ends, as for a message box.
      LogEvent(DialogLogLine(dialog, -1));
      LogEvent("no answer");
      Fail();
    }
    // The script waits for time to pass or for a message box: so does the dialog, and other threads
    // may post to it or ask for the box.
    clock_.fetch_add(1);
    if (wait_ == Wait::Dialog || boxDue) {
      RealSleepMs(1);  // waiting for another thread or program: in real time
    } else {
      SdlBackend::WaitSystemEvent(1);
    }
  }
}

void ScriptDriver::LogEvent(const std::string& line) { log_->Write(line); }

// Only ids 4 and 5 are tracked, and a line is logged only on a change; task5_ is what wait task
// compares.
void ScriptDriver::NoteTask(int id, const char* name) {
  std::string* current = id == 4 ? &task4_ : id == 5 ? &task5_ : nullptr;
  if (!current || *current == name) return;
  *current = name;
  LogEvent("task " + std::to_string(id) + " " + *current);
}

// Every reply and hook never taken is logged before the exit line, so a test can see what the run
// skipped.
void ScriptDriver::NoteExit(int code) {
  for (const Reply& reply : replies_) LogEvent("unused answer " + reply.text);
  replies_.clear();
  for (const std::string& hook : hooks_) LogEvent("unused hook " + hook);
  hooks_.clear();
  LogEvent("exit " + std::to_string(code));
}

// The log is written through line by line, so nothing is lost; the instance lock goes with the
// process. Nothing else is torn down: other threads may still be running.
void ScriptDriver::Fail() { std::_Exit(kScriptFailureStatus); }

}  // namespace plat
