/*
 * Runs the SDL backend's modal dialogs, nesting one inside another as procedures open more.
 * RunModalDialog opens a DialogWindow, pushes it on dialogStack_ and loops until the dialog ends,
 * handing each UserAction to the procedure and drawing frames. PumpDialogEvents routes SDL events:
 * the top dialog gets input, lower dialogs only repaint, and the game window only repaints or
 * posts Close. Text input is turned on for the first dialog and restored after the last one.
 */
#include <SDL.h>

#include <algorithm>
#include <cstdio>

#include "platform/dialog_state.h"
#include "platform/events.h"
#include "platform/sdl/dialog_window.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/sdl/sdl_event_window.h"
#include "platform/ui_thread.h"

namespace plat {
namespace {

// Caps the idle wait between loop passes, about 66 passes a second; an arriving event ends the
// wait sooner.
constexpr int kDialogFrameMs = 15;

}  // namespace

void SdlBackend::PostCloseOnce() {
  if (IsQuitQueued()) return;
  Event event;
  event.type = EventType::Close;
  PostEvent(event);
}

void SdlBackend::PumpDialogEvents() {
  // With no game window this is 0, and the `id != 0` test keeps window-less events from matching
  // it.
  const Uint32 gameWindow = window_ ? SDL_GetWindowID(window_) : 0;
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    if (TakeWakeEvent(event)) continue;
    if (event.type == SDL_QUIT) {
      PostCloseOnce();
      continue;
    }
    const Uint32 id = EventWindowId(event);
    if (id != 0 && id == gameWindow) {
      if (event.type != SDL_WINDOWEVENT) continue;  // input waits until the dialogs are closed
      if (event.window.event == SDL_WINDOWEVENT_CLOSE) PostCloseOnce();
      if (event.window.event == SDL_WINDOWEVENT_EXPOSED) RepaintGameWindow();
      // Focus given to the game window is handed straight back to the top dialog. The stack is not
      // empty here because this runs only after RunModalDialog has pushed a window.
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) dialogStack_.back()->Raise();
      continue;
    }
    const auto window = std::find_if(dialogStack_.begin(), dialogStack_.end(),
                                     [&](const DialogWindow* d) { return d->WindowId() == id; });
    if (window == dialogStack_.end()) continue;
    if (*window == dialogStack_.back()) {
      // The held-key table is kept in step while a dialog is up. Losing the focus clears it, so
      // keys released in another window do not stay held.
      if (event.type == SDL_KEYDOWN || event.type == SDL_KEYUP) NoteKey(event);
      if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) ReleaseHeldKeys();
      (*window)->HandleEvent(event);
    } else if (event.type == SDL_WINDOWEVENT) {
      // A dialog under the top one only repaints; it takes the focus back to the top one.
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) dialogStack_.back()->Raise();
      (*window)->needsPaint = true;
    }
  }
  UpdatePointer();
}

void SdlBackend::RunModalDialog(DialogHandle dialog, const DialogProc& procedure) {
  const std::shared_ptr<DialogState> state = FindDialog(dialog);
  if (!state || !EnsureVideo()) {
    std::fprintf(stderr, "dialog %d: no display to show it on\n", state ? state->templateId : 0);
    Backend::RunModalDialog(dialog, procedure);
    return;
  }
  // The init event can already end the dialog, in which case no window is opened.
  SendInitEvent(dialog, procedure);
  if (DialogEnded(dialog)) return;
  DialogWindow window(state);
  // The owner is the dialog just below or the game window, but nested dialogs are always centred
  // on the game window's display.
  SDL_Window* owner = dialogStack_.empty() ? window_ : dialogStack_.back()->Window();
  if (!window.Open(owner, window_)) {
    std::fprintf(stderr, "dialog %d: %s\n", state->templateId, SDL_GetError());
    ForceEndDialog(dialog);
    return;
  }
  if (dialogStack_.empty()) {
    textInputWasActive_ = SDL_IsTextInputActive();
    SDL_StartTextInput();
  }
  // The stack holds the address of a local, so every path past this point reaches the pop below
  // before returning.
  dialogStack_.push_back(&window);
  UpdatePointer();

  while (!DialogEnded(dialog)) {
    RunUiRequests();
    PumpDialogEvents();
    if (IsQuitQueued()) {
      EndDialogForQuit(dialog, procedure);
      break;
    }
    DeliverPostedMessages(dialog, procedure);
    for (const UserAction& action : window.TakeActions()) {
      // An action can end the dialog; the remaining actions are then dropped.
      if (DialogEnded(dialog)) break;
      switch (action.kind) {
        case UserAction::Kind::Click: ClickDialogItem(dialog, procedure, action.control); break;
        case UserAction::Kind::Enter: PressDefaultButton(dialog, procedure); break;
        case UserAction::Kind::Escape: ClickDialogItem(dialog, procedure, kIdCancel); break;
        case UserAction::Kind::CloseBox: SendCloseEvent(dialog, procedure); break;
        case UserAction::Kind::Notify: SendCommandEvent(dialog, procedure, action.control, action.notify); break;
      }
    }
    if (DialogEnded(dialog)) break;
    // The top dialog is drawn after the actions, so the frame shows whatever the procedure
    // changed.
    window.Frame(true);
    for (DialogWindow* below : dialogStack_) {
      if (below != &window && below->needsPaint) below->Frame(false);
    }
    SDL_WaitEventTimeout(nullptr, kDialogFrameMs);
  }

  dialogStack_.pop_back();
  UpdatePointer();
  // A dialog below gets the focus back and text input stays on; the game window regains focus only
  // when the last dialog closes.
  if (!dialogStack_.empty()) {
    dialogStack_.back()->Raise();
    return;
  }
  if (!textInputWasActive_) SDL_StopTextInput();
  if (window_) {
    SDL_RaiseWindow(window_);
    SDL_SetWindowInputFocus(window_);
  }
}

}  // namespace plat
