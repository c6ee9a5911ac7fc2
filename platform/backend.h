// The interface behind the platform functions: the SDL backend for real runs, the script driver for
// scripted runs, and a fake for unit tests. Files, text, locks and the event queue itself are shared
// by all three and are not part of it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/dialog.h"
#include "platform/msgbox.h"
#include "platform/script.h"
#include "platform/window.h"

namespace plat {

class Backend {
 public:
  virtual ~Backend() = default;

  virtual std::uint32_t NowMs() = 0;
  virtual void SleepMs(std::uint32_t ms) = 0;
  // Seconds since the epoch.
  virtual std::uint32_t CalendarSeconds();

  // Moves the system's pending input and window events into the event queue (UI thread).
  virtual void PumpSystemEvents() = 0;
  // Blocks until the system has an event or the timeout passes (UI thread).
  virtual void WaitSystemEvent(int timeoutMs) = 0;
  // Wakes a UI thread blocked in WaitSystemEvent (any thread).
  virtual void WakeUp() {}

  virtual bool CreateGameWindow(const WindowSpec& layout) = 0;
  virtual void DestroyGameWindow() = 0;
  virtual bool HasGameWindow() = 0;
  virtual void ShowGameWindow() {}
  virtual void MinimiseGameWindow() {}
  virtual void RestoreGameWindow() {}
  virtual void SetGameFullscreen(bool on) = 0;
  virtual bool IsGameFullscreen() = 0;
  virtual bool ResizeGameClient(int width, int height) = 0;
  virtual void GetGameClientSize(int* width, int* height) = 0;
  virtual void GetScreenSize(int* width, int* height) = 0;
  // The screen unless a backend knows better.
  virtual void GetUsableClientArea(int* width, int* height) { GetScreenSize(width, height); }
  virtual void CentreGameWindow() {}
  virtual void SetGameWindowTitle(const std::string& titleUtf8) {}
  virtual void PresentFrame8(const std::uint8_t* pixels, int width, int height, int pitch,
                             const Rgb* palette, float scale) = 0;
  virtual void GetCursorClientPos(int* x, int* y) = 0;
  virtual int DisplayBitsPerPixel() { return 32; }

  // Texts are UTF-8 here.
  virtual BoxAnswer ShowMessageBox(int typeCode, const std::string& textUtf8,
                                   const std::string& captionUtf8) = 0;

  // Runs an open dialog (see platform/dialog_state.h) until it has ended: sends Init, then what the
  // user or the script does, and the messages posted to it (UI thread). Without anyone to answer,
  // the dialog ends without a result.
  virtual void RunModalDialog(DialogHandle dialog, const DialogProc& procedure);

  virtual bool ScriptMode() { return false; }
  virtual void LogEvent(const std::string& line) {}
  virtual void NoteTask(int id, const char* name) {}
  // The program is about to return this exit code.
  virtual void NoteExit(int code) {}
  // Scripted dialog actions (see plat::TakeDialogActions).
  virtual bool TakeDialogActions(int templateId, std::vector<DialogAction>* out) { return false; }
  // Scripted test hooks (see plat::TakeTestHook).
  virtual bool TakeTestHook(const std::string& name) { return false; }
};

// The backend in use; RunProgram installs one, tests install their fake.
void SetBackend(Backend* backend);
Backend& CurrentBackend();

}  // namespace plat
