// The state of the open dialogs behind plat::RunDialog, and the steps the backends run them with.
// Inside the platform texts are UTF-8; the public functions convert from and to code page 932.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/dialog.h"
#include "platform/script.h"

namespace plat {

struct ListLine {
  std::string cp932;  // the order of a sorted list
  std::string utf8;
};

struct ControlState {
  int id = -1;
  ControlKind kind = ControlKind::Static;
  int x = 0, y = 0, width = 0, height = 0;
  bool sorted = false;
  std::string text;  // UTF-8
  bool checked = false;
  bool enabled = true;
  std::size_t limit = 0;  // edit: the most code page 932 bytes the user may type, 0 for no limit
  std::vector<ListLine> lines;
  int selection = -1;
};

struct DialogState {
  DialogHandle handle = 0;
  int templateId = 0;
  int width = 0, height = 0;
  std::mutex mutex;  // guards everything below
  std::string title;  // UTF-8
  std::vector<ControlState> controls;
  bool ended = false;
  int result = -1;
  std::deque<DialogEvent> posted;
  unsigned revision = 0;  // counts changes made through the public functions

  ControlState* Find(int id);
};

// Registers the dialog and answers its handle; CloseDialogState forgets it.
DialogHandle OpenDialogState(const DialogTemplate& dialogTemplate);
void CloseDialogState(DialogHandle dialog);
std::shared_ptr<DialogState> FindDialog(DialogHandle dialog);

int DialogTemplateId(DialogHandle dialog);
// The most recently opened dialog with this template id that has not ended; 0 when none.
DialogHandle FindOpenDialogByTemplate(int templateId);
// What a scripted wait on a dialog looks at: the line count of a list box, a control's text (UTF-8).
int DialogListLineCount(DialogHandle dialog, int control);
std::string DialogItemTextUtf8(DialogHandle dialog, int control);
bool DialogEnded(DialogHandle dialog);
int DialogResult(DialogHandle dialog);
// Ends the dialog without a result (the program is quitting, or nobody can answer).
void ForceEndDialog(DialogHandle dialog);

// Init: sent once before the dialog is first shown.
void SendInitEvent(DialogHandle dialog, const DialogProc& procedure);
void SendCommandEvent(DialogHandle dialog, const DialogProc& procedure, int control, Notify notify);
void SendCloseEvent(DialogHandle dialog, const DialogProc& procedure);
// What the user's actions do. A click on a disabled or missing control does nothing, except that ids
// kIdOk and kIdCancel are always sent (they are also the keyboard's commands).
void ClickDialogItem(DialogHandle dialog, const DialogProc& procedure, int control);
// Enter: the default button when it is enabled; kIdOk when the dialog has no default button.
void PressDefaultButton(DialogHandle dialog, const DialogProc& procedure);
// Delivers the messages posted to the dialog so far; true when there was one.
bool DeliverPostedMessages(DialogHandle dialog, const DialogProc& procedure);
// One scripted step: press, check (a click when the state changes), text (typed, so the edit's
// limit holds; then a Changed command), close.
void ApplyDialogAction(DialogHandle dialog, const DialogProc& procedure, const DialogAction& action);
// The program is quitting: the close box, then ended without a result.
void EndDialogForQuit(DialogHandle dialog, const DialogProc& procedure);
// One pass of a dialog answered without a window: a queued quit ends it; otherwise the messages
// posted to it are delivered, or else the actions `take` gives for its template id are acted on.
// False when there was nothing to do.
using TakeDialogActionsFn = std::function<bool(int templateId, std::vector<DialogAction>* out)>;
bool AnswerDialogOnce(DialogHandle dialog, const DialogProc& procedure, const TakeDialogActionsFn& take);
// A dialog that nobody answers: Enter, then the close box, then ended without a result.
void FinishUnansweredDialog(DialogHandle dialog, const DialogProc& procedure);

// The event-log line of a finished dialog: template id, title, the final state of its check boxes,
// edits and addressed static texts, and the result.
std::string DialogLogLine(DialogHandle dialog, int result);

// Text helpers shared by the backends.
std::size_t Cp932Length(const std::string& utf8);
// Cuts UTF-8 text (between characters) until its code page 932 form fits maxBytes.
std::string LimitUtf8ToCp932Bytes(const std::string& utf8, std::size_t maxBytes);

}  // namespace plat
