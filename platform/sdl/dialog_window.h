// One open dialog shown by the SDL backend: a window of its own, centred on the screen, with its
// renderer and a Dear ImGui context that draws the dialog's controls from its state.
#pragma once

#include <SDL.h>
#include <imgui.h>

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "platform/dialog_state.h"
#include "platform/sdl/imgui_sdl_renderer.h"

namespace plat {

// What the user did in the dialog's window, to be acted on once the frame is drawn.
struct UserAction {
  enum class Kind { Click, Enter, Escape, CloseBox, Notify };
  Kind kind = Kind::Click;
  int control = 0;
  Notify notify = Notify::Clicked;
};

class DialogWindow {
 public:
  explicit DialogWindow(std::shared_ptr<DialogState> state);
  ~DialogWindow();
  DialogWindow(const DialogWindow&) = delete;
  DialogWindow& operator=(const DialogWindow&) = delete;

  // Creates the window centred on the display of `near` (any display when null), modal for `owner`.
  bool Open(SDL_Window* owner, SDL_Window* near);
  SDL_Window* Window() const { return window_; }
  std::uint32_t WindowId() const;
  void Raise();

  // An event of this window. Enter, Esc and the close box become actions; the rest feeds the UI.
  // Clicks, typing and Enter or Esc each wait for a frame of their own when another of them came
  // first since the last frame, so that the frame takes the earlier one in before the later acts.
  void HandleEvent(const SDL_Event& event);
  // Draws one frame. Without input (a dialog under the top one) the mouse and keys are ignored.
  void Frame(bool input);
  std::vector<UserAction> TakeActions();
  bool needsPaint = true;

 private:
  void Apply(const SDL_Event& event);
  void RefreshGlyphs();
  void DrawControls();
  void DrawControl(ControlState& control, int index);

  std::shared_ptr<DialogState> state_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* sdlRenderer_ = nullptr;
  std::unique_ptr<ImGuiSdlRenderer> renderer_;
  ImGuiContext* context_ = nullptr;
  ImVector<ImWchar> ranges_;
  std::set<unsigned> glyphs_;
  bool atlasBuilt_ = false;
  unsigned seenRevision_ = ~0u;
  std::map<int, std::array<char, 512>> editBuffers_;  // by control index
  std::vector<UserAction> actions_;
  std::vector<SDL_Event> deferred_;
  int kindSinceFrame_ = 0;  // of the events applied since the last frame: 0 none, else their kind
  bool buttonSinceFrame_ = false;  // a mouse button went down or up since the last frame
  std::uint64_t lastFrame_ = 0;

  ImVec2 mouse_{-1.0f, -1.0f};
  bool hasMouse_ = false;
  std::array<bool, 3> buttonHeld_{};
  std::array<bool, 3> buttonPressed_{};
  float wheel_ = 0.0f;
  std::array<bool, 512> keyHeld_{};
  std::array<bool, 512> keyPressed_{};
};

}  // namespace plat
