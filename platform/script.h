// What the program tells the platform so that scripted runs can follow it, and the event log.
#pragma once

#include <string>

namespace plat {

// True when the program runs under the script driver (KESTREL_SCRIPT names a script file).
bool ScriptMode();
// One line of the event log (script mode only; otherwise nothing happens).
void LogEvent(const std::string& line);
// The callback now installed as the frame task with this id (name "none" when it was removed).
// The script's `wait task` lines watch id 5; the log records the changes of ids 4 and 5.
void NoteTask(int id, const char* name);

}  // namespace plat
