/*
 * Keeps every open dialog as shared state in a registry keyed by increasing handles, so the game
 * and the script driver can read and change its controls without a window. Each control change is
 * made under the dialog's own mutex and increments its revision, while the registry mutex guards
 * only the map. RunDialog opens the state on the UI thread, lets the backend run it, reads the
 * result, logs a line and closes the state. Simulated user input (clicks, typing, list choices)
 * updates the control state first and then sends the matching Command event to the procedure
 * outside the lock.
 */
#include "platform/dialog.h"

#include <algorithm>
#include <map>

#include "platform/backend.h"
#include "platform/dialog_state.h"
#include "platform/events.h"
#include "platform/script/event_log.h"
#include "platform/text.h"
#include "platform/ui_thread.h"

namespace plat {
namespace {

std::mutex g_registryMutex;
std::map<DialogHandle, std::shared_ptr<DialogState>> g_dialogs;
DialogHandle g_lastHandle = 0;

// These are the lead bytes of a two-byte code page 932 character: 0x81..0x9F and 0xE0..0xFC.
bool IsLead(unsigned char byte) { return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC); }

// The code page 932 text cut between characters to at most maxBytes bytes.
std::string CutCp932(std::string text, std::size_t maxBytes) {
  std::size_t n = 0;
  while (n < text.size()) {
    // A lead byte at the very end of the text counts as one byte. A two-byte character that would
    // pass maxBytes ends the cut, so with maxBytes 3, two two-byte characters keep only 2 bytes.
    const std::size_t width = IsLead(static_cast<unsigned char>(text[n])) && n + 1 < text.size() ? 2 : 1;
    if (n + width > maxBytes) break;
    n += width;
  }
  text.resize(n);
  return text;
}

// The length comes from the lead byte alone. Continuation bytes and invalid bytes count as 1, so a
// scan always advances.
std::size_t Utf8SequenceLength(unsigned char lead) {
  if (lead >= 0xF0) return 4;
  if (lead >= 0xE0) return 3;
  if (lead >= 0xC0) return 2;
  return 1;
}

// Runs `change` on the control under the dialog's lock; nothing when either does not exist.
template <typename Change>
void WithControl(DialogHandle dialog, int control, Change change) {
  const std::shared_ptr<DialogState> state = FindDialog(dialog);
  if (!state) return;
  std::lock_guard<std::mutex> lock(state->mutex);
  if (ControlState* c = state->Find(control)) {
    change(*c);
    // revision increases only when the control exists, so a missing control changes nothing.
    ++state->revision;
  }
}

// Returns `none` when the dialog or the control is missing. read runs under the dialog's lock, so
// it sees the control's state in one piece.
template <typename Value, typename Read>
Value ReadControl(DialogHandle dialog, int control, Value none, Read read) {
  const std::shared_ptr<DialogState> state = FindDialog(dialog);
  if (!state) return none;
  std::lock_guard<std::mutex> lock(state->mutex);
  const ControlState* c = state->Find(control);
  return c ? read(*c) : none;
}

void Send(DialogHandle dialog, const DialogProc& procedure, const DialogEvent& event) {
  // DialogEnded is true for a dialog that is missing, so events to an ended or closed dialog are
  // dropped.
  if (!DialogEnded(dialog)) procedure(dialog, event);
}

}  // namespace

void SendCommandEvent(DialogHandle dialog, const DialogProc& procedure, int control, Notify notify) {
  DialogEvent event;
  event.type = DialogEventType::Command;
  event.control = control;
  event.notify = notify;
  Send(dialog, procedure, event);
}

void SendCloseEvent(DialogHandle dialog, const DialogProc& procedure) {
  DialogEvent event;
  event.type = DialogEventType::Close;
  Send(dialog, procedure, event);
}

ControlState* DialogState::Find(int id) {
  // Controls with id -1 are never matched, so they cannot be read or changed through these
  // functions.
  if (id == -1) return nullptr;
  for (ControlState& control : controls) {
    if (control.id == id) return &control;
  }
  return nullptr;
}

DialogHandle OpenDialogState(const DialogTemplate& dialogTemplate) {
  auto state = std::make_shared<DialogState>();
  state->templateId = dialogTemplate.id;
  state->width = dialogTemplate.width;
  state->height = dialogTemplate.height;
  state->title = Cp932ToUtf8(dialogTemplate.title);
  for (const ControlSpec& layout : dialogTemplate.controls) {
    ControlState control;
    control.id = layout.id;
    control.kind = layout.kind;
    control.x = layout.x;
    control.y = layout.y;
    control.width = layout.width;
    control.height = layout.height;
    control.sorted = layout.sorted;
    control.enabled = !layout.disabled;
    // List boxes start empty, and their lines come from ListBoxAdd.
    if (layout.kind != ControlKind::ListBox) control.text = Cp932ToUtf8(layout.text);
    state->controls.push_back(std::move(control));
  }
  std::lock_guard<std::mutex> lock(g_registryMutex);
  // Handles start at 1 and increase, so 0 is not used as a handle here.
  state->handle = ++g_lastHandle;
  g_dialogs[state->handle] = state;
  return state->handle;
}

void CloseDialogState(DialogHandle dialog) {
  std::lock_guard<std::mutex> lock(g_registryMutex);
  g_dialogs.erase(dialog);
}

std::shared_ptr<DialogState> FindDialog(DialogHandle dialog) {
  std::lock_guard<std::mutex> lock(g_registryMutex);
  const auto it = g_dialogs.find(dialog);
  return it == g_dialogs.end() ? nullptr : it->second;
}

int RunDialog(const DialogTemplate& dialogTemplate, const DialogProc& procedure) {
  int result = -1;
  // The whole open, run and close sequence runs on the UI thread. result is written there and
  // returned after RunOnUiThread comes back.
  RunOnUiThread([&] {
    const DialogHandle dialog = OpenDialogState(dialogTemplate);
    CurrentBackend().RunModalDialog(dialog, procedure);
    result = DialogResult(dialog);
    // The log line is built before CloseDialogState, while the state can still be found.
    LogEvent(DialogLogLine(dialog, result));
    CloseDialogState(dialog);
  });
  return result;
}

int DialogTemplateId(DialogHandle dialog) {
  const std::shared_ptr<DialogState> state = FindDialog(dialog);
  return state ? state->templateId : 0;
}

DialogHandle FindOpenDialogByTemplate(int templateId) {
  std::lock_guard<std::mutex> lock(g_registryMutex);
  // Walks from the highest handle down, so the newest open dialog of that template wins. Each
  // state lock is taken inside the registry lock.
  for (auto it = g_dialogs.rbegin(); it != g_dialogs.rend(); ++it) {
    std::lock_guard<std::mutex> stateLock(it->second->mutex);
    if (it->second->templateId == templateId && !it->second->ended) return it->first;
  }
  return 0;
}

int DialogListLineCount(DialogHandle dialog, int control) { return ListBoxCount(dialog, control); }

std::string DialogItemTextUtf8(DialogHandle dialog, int control) {
  return ReadControl(dialog, control, std::string(), [](const ControlState& c) { return c.text; });
}

bool DialogEnded(DialogHandle dialog) {
  const std::shared_ptr<DialogState> state = FindDialog(dialog);
  if (!state) return true;
  std::lock_guard<std::mutex> lock(state->mutex);
  return state->ended;
}

int DialogResult(DialogHandle dialog) {
  const std::shared_ptr<DialogState> state = FindDialog(dialog);
  if (!state) return -1;
  std::lock_guard<std::mutex> lock(state->mutex);
  // A dialog that is still running reports -1, the same as a closed one.
  return state->ended ? state->result : -1;
}

void ForceEndDialog(DialogHandle dialog) {
  const std::shared_ptr<DialogState> state = FindDialog(dialog);
  if (!state) return;
  std::lock_guard<std::mutex> lock(state->mutex);
  // A dialog that has already ended keeps its result.
  if (state->ended) return;
  state->ended = true;
  state->result = -1;
}

bool IsDialogOpen(DialogHandle dialog) { return dialog != 0 && !DialogEnded(dialog); }

void EndDialog(DialogHandle dialog, int result) {
  const std::shared_ptr<DialogState> state = FindDialog(dialog);
  if (!state) return;
  std::lock_guard<std::mutex> lock(state->mutex);
  if (state->ended) return;
  state->ended = true;
  state->result = result;
}

bool PostDialogMessage(DialogHandle dialog, int message, std::intptr_t param) {
  {
    const std::shared_ptr<DialogState> state = FindDialog(dialog);
    if (!state) return false;
    std::lock_guard<std::mutex> lock(state->mutex);
    if (state->ended) return false;
    DialogEvent event;
    event.type = DialogEventType::Message;
    event.message = message;
    event.param = param;
    state->posted.push_back(event);
  }
  // WakeUp is called after the lock is released, so a UI thread blocked waiting for system events
  // can deliver the message.
  CurrentBackend().WakeUp();
  return true;
}

void SetDialogTitle(DialogHandle dialog, const std::string& title) {
  const std::shared_ptr<DialogState> state = FindDialog(dialog);
  if (!state) return;
  std::lock_guard<std::mutex> lock(state->mutex);
  state->title = Cp932ToUtf8(title);
  ++state->revision;
}

void SetDialogItemText(DialogHandle dialog, int control, const std::string& text) {
  const std::string utf8 = Cp932ToUtf8(text);
  WithControl(dialog, control, [&](ControlState& c) { c.text = utf8; });
}

std::string GetDialogItemText(DialogHandle dialog, int control, std::size_t maxBytes) {
  const std::string utf8 = ReadControl(dialog, control, std::string(), [](const ControlState& c) { return c.text; });
  // The text goes back to code page 932 before the cut, so maxBytes counts code page 932 bytes and
  // the cut falls between characters.
  return CutCp932(Utf8ToCp932(utf8), maxBytes);
}

void LimitDialogItemText(DialogHandle dialog, int control, std::size_t maxBytes) {
  WithControl(dialog, control, [&](ControlState& c) { c.limit = maxBytes; });
}

void CheckDialogItem(DialogHandle dialog, int control, bool checked) {
  WithControl(dialog, control, [&](ControlState& c) { c.checked = checked; });
}

bool IsDialogItemChecked(DialogHandle dialog, int control) {
  return ReadControl(dialog, control, false, [](const ControlState& c) { return c.checked; });
}

void EnableDialogItem(DialogHandle dialog, int control, bool enabled) {
  WithControl(dialog, control, [&](ControlState& c) { c.enabled = enabled; });
}

bool IsDialogItemEnabled(DialogHandle dialog, int control) {
  return ReadControl(dialog, control, false, [](const ControlState& c) { return c.enabled; });
}

int ListBoxAdd(DialogHandle dialog, int control, const std::string& text) {
  int index = -1;
  const ListLine line{text, Cp932ToUtf8(text)};
  WithControl(dialog, control, [&](ControlState& c) {
    // index stays -1 for a control that is not a list box.
    if (c.kind != ControlKind::ListBox) return;
    auto place = c.lines.end();
    if (c.sorted) {
      // upper_bound places a line after any equal texts, so equal lines keep their insertion
      // order. Lines are compared by their code page 932 bytes.
      place = std::upper_bound(c.lines.begin(), c.lines.end(), line,
                               [](const ListLine& a, const ListLine& b) { return a.cp932 < b.cp932; });
    }
    index = static_cast<int>(place - c.lines.begin());
    c.lines.insert(place, line);
    // An insertion at or before the selected line moves the selection down one, so the same line
    // stays selected: with selection 2 and a new line at index 1, the selection becomes 3.
    if (c.selection >= index) ++c.selection;
  });
  return index;
}

void ListBoxReset(DialogHandle dialog, int control) {
  WithControl(dialog, control, [](ControlState& c) {
    c.lines.clear();
    c.selection = -1;
  });
}

int ListBoxCount(DialogHandle dialog, int control) {
  return ReadControl(dialog, control, 0, [](const ControlState& c) { return static_cast<int>(c.lines.size()); });
}

int ListBoxSelection(DialogHandle dialog, int control) {
  return ReadControl(dialog, control, -1, [](const ControlState& c) { return c.selection; });
}

void ListBoxSelect(DialogHandle dialog, int control, int index) {
  WithControl(dialog, control, [&](ControlState& c) {
    // An out-of-range index clears the selection instead of being stored.
    c.selection = index >= 0 && index < static_cast<int>(c.lines.size()) ? index : -1;
  });
}

std::string ListBoxText(DialogHandle dialog, int control, int index) {
  return ReadControl(dialog, control, std::string(), [&](const ControlState& c) {
    return index >= 0 && index < static_cast<int>(c.lines.size()) ? c.lines[static_cast<std::size_t>(index)].cp932
                                                                   : std::string();
  });
}

void SendInitEvent(DialogHandle dialog, const DialogProc& procedure) {
  DialogEvent event;
  event.type = DialogEventType::Init;
  Send(dialog, procedure, event);
}

void ClickDialogItem(DialogHandle dialog, const DialogProc& procedure, int control) {
  const std::shared_ptr<DialogState> state = FindDialog(dialog);
  if (!state) return;
  // OK and Cancel are sent even when the template has no such control. A control that is found is
  // sent only when it is enabled.
  bool send = control == kIdOk || control == kIdCancel;
  {
    std::lock_guard<std::mutex> lock(state->mutex);
    if (ControlState* c = state->Find(control)) {
      send = c->enabled;
      if (send && c->kind == ControlKind::CheckBox) c->checked = !c->checked;
      if (send && c->kind == ControlKind::RadioButton) {
        for (ControlState& other : state->controls) {
          // All radio buttons of a dialog form one group: the clicked one is checked and every
          // other one is cleared.
          if (other.kind == ControlKind::RadioButton) other.checked = &other == c;
        }
      }
    }
  }
  if (send) SendCommandEvent(dialog, procedure, control, Notify::Clicked);
}

void PressDefaultButton(DialogHandle dialog, const DialogProc& procedure) {
  const std::shared_ptr<DialogState> state = FindDialog(dialog);
  if (!state) return;
  int control = kIdOk;
  {
    std::lock_guard<std::mutex> lock(state->mutex);
    for (const ControlState& c : state->controls) {
      if (c.kind != ControlKind::DefaultButton) continue;
      // A disabled default button sends nothing. With no default button at all, OK is clicked.
      if (!c.enabled) return;
      control = c.id;
      break;
    }
  }
  SendCommandEvent(dialog, procedure, control, Notify::Clicked);
}

bool DeliverPostedMessages(DialogHandle dialog, const DialogProc& procedure) {
  const std::shared_ptr<DialogState> state = FindDialog(dialog);
  bool delivered = false;
  while (state) {
    DialogEvent event;
    {
      std::lock_guard<std::mutex> lock(state->mutex);
      // Messages are taken one at a time, and the lock is released before the procedure is called,
      // so the procedure may post more messages or end the dialog. Delivery stops once the dialog
      // has ended.
      if (state->ended || state->posted.empty()) break;
      event = state->posted.front();
      state->posted.pop_front();
    }
    procedure(dialog, event);
    delivered = true;
  }
  return delivered;
}

// A user's click on a line of a list box: the selection changes (notified), and a double click
// notifies once more. Nothing for a line that does not exist or a disabled list.
static void ChooseListLine(DialogHandle dialog, const DialogProc& procedure, const DialogAction& action) {
  bool chosen = false;
  WithControl(dialog, action.control, [&](ControlState& c) {
    if (c.kind != ControlKind::ListBox || !c.enabled || action.index < 0 ||
        action.index >= static_cast<int>(c.lines.size())) {
      return;
    }
    c.selection = action.index;
    chosen = true;
  });
  if (!chosen) return;
  // SelectionChanged is sent even when the line was already selected.
  SendCommandEvent(dialog, procedure, action.control, Notify::SelectionChanged);
  if (action.kind == DialogActionKind::DoubleClick) {
    SendCommandEvent(dialog, procedure, action.control, Notify::DoubleClicked);
  }
}

void ApplyDialogAction(DialogHandle dialog, const DialogProc& procedure, const DialogAction& action) {
  switch (action.kind) {
    case DialogActionKind::Press:
      ClickDialogItem(dialog, procedure, action.control);
      break;
    case DialogActionKind::Check:
      // A check box already in the wanted state gets no click and no event.
      if (IsDialogItemChecked(dialog, action.control) != action.on) {
        ClickDialogItem(dialog, procedure, action.control);
      }
      break;
    case DialogActionKind::Text: {
      bool typed = false;
      WithControl(dialog, action.control, [&](ControlState& c) {
        if (c.kind != ControlKind::Edit || !c.enabled) return;
        // Typed text is cut to the control's limit in code page 932 bytes, and a limit of 0 means
        // no limit.
        c.text = c.limit ? LimitUtf8ToCp932Bytes(action.text, c.limit) : action.text;
        typed = true;
      });
      if (typed) SendCommandEvent(dialog, procedure, action.control, Notify::Changed);
      break;
    }
    case DialogActionKind::Close:
      SendCloseEvent(dialog, procedure);
      break;
    case DialogActionKind::Select:
    case DialogActionKind::DoubleClick:
      ChooseListLine(dialog, procedure, action);
      break;
  }
}

// The procedure gets Close first, so it can react. ForceEndDialog then ends the dialog with -1 if
// the procedure did not end it.
void EndDialogForQuit(DialogHandle dialog, const DialogProc& procedure) {
  SendCloseEvent(dialog, procedure);
  ForceEndDialog(dialog);
}

bool AnswerDialogOnce(DialogHandle dialog, const DialogProc& procedure, const TakeDialogActionsFn& take) {
  // A queued quit ends the dialog before any posted message or scripted action is handled.
  if (IsQuitQueued()) {
    EndDialogForQuit(dialog, procedure);
    return true;
  }
  // Posted messages come before script actions, so one call handles either the pending messages or
  // one batch of actions.
  if (DeliverPostedMessages(dialog, procedure)) return true;
  std::vector<DialogAction> actions;
  // false when no actions are taken for this template, and the dialog is left as it is.
  if (!take(DialogTemplateId(dialog), &actions)) return false;
  for (const DialogAction& action : actions) {
    // Actions that follow one that ends the dialog are skipped.
    if (!DialogEnded(dialog)) ApplyDialogAction(dialog, procedure, action);
  }
  return true;
}

void FinishUnansweredDialog(DialogHandle dialog, const DialogProc& procedure) {
  // The default button is tried first. Close is sent only if that did not end the dialog, and
  // ForceEndDialog then ends it with -1 if it is still running.
  PressDefaultButton(dialog, procedure);
  if (!DialogEnded(dialog)) SendCloseEvent(dialog, procedure);
  ForceEndDialog(dialog);
}

std::string DialogLogLine(DialogHandle dialog, int result) {
  const std::shared_ptr<DialogState> state = FindDialog(dialog);
  if (!state) return "dialog ? result=" + std::to_string(result);
  std::lock_guard<std::mutex> lock(state->mutex);
  std::string line = "dialog " + std::to_string(state->templateId) + " title=" + QuoteForLog(state->title);
  for (const ControlState& c : state->controls) {
    const bool box = c.kind == ControlKind::CheckBox || c.kind == ControlKind::RadioButton;
    const bool text = c.kind == ControlKind::Edit || c.kind == ControlKind::TextBox ||
                      (c.id != -1 && (c.kind == ControlKind::Static || c.kind == ControlKind::CentredStatic));
    // Controls of any other kind, and statics with id -1, are left out of the line.
    if (!box && !text) continue;
    line.append(" ").append(std::to_string(c.id)).append("=");
    line.append(box ? (c.checked ? "on" : "off") : QuoteForLog(c.text));
  }
  return line.append(" result=").append(std::to_string(result));
}

std::size_t Cp932Length(const std::string& utf8) { return Utf8ToCp932(utf8).size(); }

std::string LimitUtf8ToCp932Bytes(const std::string& utf8, std::size_t maxBytes) {
  std::size_t end = 0, bytes = 0;
  while (end < utf8.size()) {
    // min keeps a sequence that is cut short at the end of the string inside the text.
    const std::size_t length = std::min(Utf8SequenceLength(static_cast<unsigned char>(utf8[end])), utf8.size() - end);
    // Each UTF-8 character is converted alone to find its code page 932 width, and the text is cut
    // before the first character that would pass maxBytes. With maxBytes 3 and two two-byte
    // characters, only the first is kept.
    const std::size_t width = Utf8ToCp932(utf8.substr(end, length)).size();
    if (bytes + width > maxBytes) break;
    bytes += width;
    end += length;
  }
  return utf8.substr(0, end);
}

}  // namespace plat
