/*
 * Any thread appends to a mutex-guarded queue and wakes the backend; peeking and waiting first let
 * the UI thread run requests from other threads and pull in system events, while other threads see
 * only what is already queued.
 */
#include "platform/events.h"

#include <deque>
#include <mutex>

#include "platform/backend.h"
#include "platform/ui_thread.h"

namespace plat {
namespace {

std::mutex g_mutex;
std::deque<Event> g_queue;

bool QueueHasEvents() {
  std::lock_guard<std::mutex> lock(g_mutex);
  return !g_queue.empty();
}

// The UI thread first runs what other threads handed over, then pulls in the system's events.
void TakeSystemEvents() {
  if (!OnUiThread()) return;
  RunUiRequests();
  CurrentBackend().PumpSystemEvents();
}

}  // namespace

bool PeekEvent(Event* out, bool remove) {
  TakeSystemEvents();
  std::lock_guard<std::mutex> lock(g_mutex);
  if (g_queue.empty()) return false;
  if (out) *out = g_queue.front();
  if (remove) g_queue.pop_front();
  return true;
}

void WaitEvent() {
  for (;;) {
    TakeSystemEvents();
    if (QueueHasEvents()) return;
    // The 10 ms timeout makes the loop look again even when a wake-up is missed.
    CurrentBackend().WaitSystemEvent(10);
  }
}

void PostEvent(const Event& event) {
  {
    std::lock_guard<std::mutex> lock(g_mutex);
    g_queue.push_back(event);
  }
  CurrentBackend().WakeUp();
}

void PostQuit(int exitCode) {
  Event event;
  event.type = EventType::Quit;
  event.code = exitCode;
  PostEvent(event);
}

void ClearEvents() {
  std::lock_guard<std::mutex> lock(g_mutex);
  g_queue.clear();
}

}  // namespace plat
