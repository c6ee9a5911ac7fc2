// The UI thread: the thread that installed the backend. Only it pumps the system's events; work that
// must run on it (message boxes and dialogs asked for by a worker thread) is handed over and run
// while it takes events.
#pragma once

#include <functional>

namespace plat {

// Makes the calling thread the UI thread.
void NoteUiThread();
// True on the UI thread, and on any thread while none has been noted.
bool OnUiThread();
// Runs the work on the UI thread and returns when it is done: at once on the UI thread itself,
// else the next time the UI thread takes events (PeekEvent, WaitEvent).
void RunOnUiThread(const std::function<void()>& work);
// Runs the work handed over by other threads (UI thread; called by PeekEvent and WaitEvent).
void RunUiRequests();

}  // namespace plat
