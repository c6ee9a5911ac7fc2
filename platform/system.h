#pragma once

#include <string>
#include <vector>

namespace plat {

// The single-instance lock: an advisory lock on a file named after the mutex, NAME.lock in the folder
// that KESTREL_LOCK_DIR names, else in $XDG_RUNTIME_DIR, else NAME.UID.lock in /tmp (UID the user's
// id: /tmp is shared by every user). Only a regular file of the user's own serves: a symbolic link
// is never followed (nor created through), and a file of another user is never used.
enum class LockResult {
  kTaken,    // this process holds the lock now
  kHeld,     // another process holds it
  kRefused,  // the file cannot serve as the lock (a link, another user's, not to be opened)
};
// For kRefused, `why` (when given) gets one line that names the file and what is wrong with it,
// with its owner when it is not the user's own.
LockResult AcquireInstanceLock(const std::string& name, std::string* why = nullptr);
// True when a process holds the lock. Only asks: it never takes the lock, not even for a moment,
// so a program starting meanwhile is never refused because of the probe (the launcher probes).
// A file that could not serve as the lock (see above) holds none.
bool IsInstanceLockHeld(const std::string& name);
void ReleaseInstanceLock();
// The file that holds the lock of that name.
std::string InstanceLockPath(const std::string& name);

// One line on standard error for whoever started the program from a terminal, after the program's
// name: "kestrel2: TEXT".
void TellTerminal(const std::string& text);

// Opens a file or an address with the desktop's associated program, through an argument vector.
// In script mode it is only logged ("open PATH").
bool OpenWithAssociatedProgram(const std::string& pathOrAddress);
// Starts a program with the given arguments, without a shell; false when it could not be started.
bool StartProgram(const std::string& path, const std::string& workingFolder);

// Runs the program `name` that lies in this executable's own folder in place of the current process,
// with the arguments (args[0] is the program's name as it sees it), without a shell. Returns only
// when it could not be started.
void RunSiblingProgram(const std::string& name, const std::vector<std::string>& args);

// Environment lookup; empty when unset.
std::string GetEnvironment(const char* name);

}  // namespace plat
