// Modal dialogs: a template (title, size, controls with ids, kinds and texts) and a procedure that
// receives init, command, close and posted-message events and works on the controls by id.
//
// The SDL backend shows a dialog as a window of its own, centred on the screen; the script driver
// answers it from the script's `dialog` lines; the fake answers it from its queue. Texts given to and
// taken from these functions are code page 932. The control functions may be called from any
// thread; a dialog asked for on another thread is run by the UI thread while the caller waits.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace plat {

enum class ControlKind {
  Button,
  DefaultButton,  // pressed by Enter
  CheckBox,
  RadioButton,    // a click checks it and clears the dialog's other radio buttons (one group a dialog)
  Edit,           // one line
  TextBox,        // several lines, read-only, in a frame (the text's "\r\n" break lines)
  Static,
  CentredStatic,
  GroupBox,       // a frame with its text as the heading
  ListBox,
  Icon,           // text: "warning", "question" or "error"
};

struct ControlSpec {
  int id = -1;  // -1 for controls that are never addressed
  ControlKind kind = ControlKind::Static;
  std::string text;  // CP932
  int x = 0, y = 0, width = 0, height = 0;  // pixels from the top-left corner of the client area
  bool disabled = false;
  bool sorted = false;  // list box: lines are kept in byte order of their texts
};

struct DialogTemplate {
  int id = 0;
  std::string title;  // CP932
  int width = 0, height = 0;  // client area in pixels
  std::vector<ControlSpec> controls;
};

// The command ids of Enter without a default button and of Esc.
constexpr int kIdOk = 1;
constexpr int kIdCancel = 2;

enum class DialogEventType {
  Init,     // before the dialog is first shown
  Command,  // control, notify
  Close,    // the close box
  Message,  // message, param: posted with PostDialogMessage
};

enum class Notify {
  Clicked,          // a button, check box or radio button (which has already changed its state)
  Changed,          // the text of an edit was changed by the user
  SelectionChanged, // the user selected another line of a list box
  DoubleClicked,    // the user double-clicked a line of a list box
};

struct DialogEvent {
  DialogEventType type = DialogEventType::Init;
  int control = 0;
  Notify notify = Notify::Clicked;
  int message = 0;
  std::intptr_t param = 0;
};

// Identifies an open dialog; 0 is none. Handles are never reused.
using DialogHandle = std::uintptr_t;
using DialogProc = std::function<void(DialogHandle dialog, const DialogEvent& event)>;

// Runs the dialog modally and answers the value given to EndDialog, or -1 when it ended without one
// (a quit of the program ends every open dialog). Enter presses the default button, Esc sends the
// command kIdCancel (the procedure may ignore it), the close box sends Close.
int RunDialog(const DialogTemplate& dialogTemplate, const DialogProc& procedure);

// Posts a message to an open dialog: its procedure receives it on the UI thread as a Message event.
// False when the dialog is no longer open.
bool PostDialogMessage(DialogHandle dialog, int message, std::intptr_t param);
bool IsDialogOpen(DialogHandle dialog);
void EndDialog(DialogHandle dialog, int result);
void SetDialogTitle(DialogHandle dialog, const std::string& title);

// Controls. Calls for a control that does not exist do nothing and answer empty values.
void SetDialogItemText(DialogHandle dialog, int control, const std::string& text);
// The text, cut (between characters) to at most maxBytes bytes.
std::string GetDialogItemText(DialogHandle dialog, int control, std::size_t maxBytes);
// The most bytes the user may type into an edit (0: no limit).
void LimitDialogItemText(DialogHandle dialog, int control, std::size_t maxBytes);
void CheckDialogItem(DialogHandle dialog, int control, bool checked);
bool IsDialogItemChecked(DialogHandle dialog, int control);
void EnableDialogItem(DialogHandle dialog, int control, bool enabled);
bool IsDialogItemEnabled(DialogHandle dialog, int control);

// List boxes. Add answers the line's index (in sorted order for a sorted list), or -1.
int ListBoxAdd(DialogHandle dialog, int control, const std::string& text);
void ListBoxReset(DialogHandle dialog, int control);
int ListBoxCount(DialogHandle dialog, int control);
// The selected line, or -1.
int ListBoxSelection(DialogHandle dialog, int control);
// Selects a line (-1: none); sends no notification.
void ListBoxSelect(DialogHandle dialog, int control, int index);
std::string ListBoxText(DialogHandle dialog, int control, int index);

}  // namespace plat
