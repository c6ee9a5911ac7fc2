// The backend for real runs: one SDL window with a renderer that shows the 8-bit picture through its
// palette, SDL's input events turned into the program's events, and the dialogs and message boxes,
// each in a window of its own drawn with Dear ImGui.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/keys.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
union SDL_Event;

namespace plat {

class DialogWindow;

class SdlBackend : public Backend {
 public:
  SdlBackend();
  ~SdlBackend() override;
  SdlBackend(const SdlBackend&) = delete;
  SdlBackend& operator=(const SdlBackend&) = delete;

  std::uint32_t NowMs() override;
  void SleepMs(std::uint32_t ms) override;

  void PumpSystemEvents() override;
  void WaitSystemEvent(int timeoutMs) override;
  void WakeUp() override;

  bool CreateGameWindow(const WindowSpec& layout) override;
  void DestroyGameWindow() override;
  bool HasGameWindow() override;
  void ShowGameWindow() override;
  void MinimiseGameWindow() override;
  void RestoreGameWindow() override;
  void SetGameFullscreen(bool on) override;
  bool IsGameFullscreen() override;
  bool ResizeGameClient(int width, int height) override;
  void GetGameClientSize(int* width, int* height) override;
  void GetScreenSize(int* width, int* height) override;
  void GetUsableClientArea(int* width, int* height) override;
  void CentreGameWindow() override;
  void SetGameWindowTitle(const std::string& titleUtf8) override;
  void PresentFrame8(const std::uint8_t* pixels, int width, int height, int pitch, const Rgb* palette,
                     float scale) override;
  void GetCursorClientPos(int* x, int* y) override;
  int DisplayBitsPerPixel() override;

  BoxAnswer ShowMessageBox(int typeCode, const std::string& textUtf8,
                           const std::string& captionUtf8) override;
  void RunModalDialog(DialogHandle dialog, const DialogProc& procedure) override;

 protected:
  // False drops a system event before it is turned into the program's events.
  virtual bool KeepSystemEvent(const SDL_Event& event);
  // The window was created and shown: the first activation is posted when it has the input focus.
  virtual void AfterWindowShown();
  // Initialises SDL's video and events on first use; false when that failed.
  bool EnsureVideo();

  bool softwareRenderer_ = false;  // skip the accelerated renderer (headless runs)

 private:
  void TranslateEvent(const SDL_Event& event, bool* closePosted);
  void TranslateKey(const SDL_Event& event);
  // Keeps the held-key table of a key event; answers the key code (kKeyNone for keys not kept).
  int NoteKey(const SDL_Event& event);
  // While a dialog is up: its windows get their events, the game window only repaints, and closing
  // it (or a quit) posts Close, which ends the dialogs.
  void PumpDialogEvents();
  void PostCloseOnce();
  // True for the event that WakeUp pushed, which is then taken.
  bool TakeWakeEvent(const SDL_Event& event);
  // Shows the last picture again (the game window while a dialog is up).
  void RepaintGameWindow();
  void ShowPicture();
  void TranslateWindowEvent(const SDL_Event& event, bool* closePosted);
  void ReleaseHeldKeys();
  bool EnsureTexture(int width, int height);
  // Full screen on and off for the window (false when it could not change).
  bool CoverDesktop();
  bool LeaveDesktop();
  // Window coordinates to client coordinates: in full screen, the 640x480 picture is the client.
  void WindowToClient(int* x, int* y);
  // Hides the system pointer over the active game window's picture and shows it everywhere else.
  void UpdatePointer();
  bool PointerOverPicture();

  bool videoReady_ = false;
  std::atomic<std::uint32_t> wakeEventType_{0};
  std::atomic<bool> wakePending_{false};
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  int textureWidth_ = 0, textureHeight_ = 0;
  int clientWidth_ = 640, clientHeight_ = 480;  // in a window
  int windowedX_ = 0, windowedY_ = 0;           // where the window was before full screen
  int pictureWidth_ = 640, pictureHeight_ = 480;
  float pictureScale_ = 1.0f;
  bool pictureShown_ = false;
  std::vector<DialogWindow*> dialogStack_;  // the open dialogs' windows, the top one last
  bool textInputWasActive_ = false;
  bool fullscreen_ = false;
  std::array<int, kKeyCount> keysDown_{};  // physical keys held per key code (left and right Shift...)
};

}  // namespace plat
