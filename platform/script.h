// What the program tells the platform so that scripted runs can follow it, and the event log.
#pragma once

#include <string>
#include <vector>

namespace plat {

// True when the program runs under the script driver (KESTREL_SCRIPT names a script file).
bool ScriptMode();
// One line of the event log (script mode only; otherwise nothing happens).
void LogEvent(const std::string& line);
// The callback now installed as the frame task with this id (name "none" when it was removed).
// The script's `wait task` lines watch id 5; the log records the changes of ids 4 and 5.
void NoteTask(int id, const char* name);

// One scripted step on a dialog, given by the dialog's template id and a control id.
enum class DialogActionKind { Press, Check, Text, Close, Select, DoubleClick };
struct DialogAction {
  int templateId = 0;
  DialogActionKind kind = DialogActionKind::Press;
  int control = 0;   // Press, Check, Text
  bool on = false;   // Check: the new state of the box
  std::string text;  // Text: the new text, UTF-8 as the script gives it
  int index = -1;    // Select, DoubleClick: the line of the list box
};

// Takes the scripted actions for the dialog with this template id at the head of the answer queue,
// in order (the script driver gives one line at a time, so that the script's next line runs only
// after it). Answers false (and takes nothing) when the head of the queue is not such an action.
// Outside script mode the queue is always empty.
bool TakeDialogActions(int templateId, std::vector<DialogAction>* out);

// Test tooling, never a feature a player can reach: true once after the script's `hook NAME` line
// asked for this hook (the program then does what the hook names, see the script parser). Outside
// script mode, and when the script asked for no such hook, always false.
bool TakeTestHook(const std::string& name);

}  // namespace plat
