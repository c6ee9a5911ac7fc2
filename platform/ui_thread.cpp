/*
 * Runs work from other threads on the UI thread and blocks the caller until it has run. The caller
 * queues a request held on its own stack under the shared mutex and wakes the backend.
 * RunUiRequests then pops each request, runs it outside the lock, marks it done and wakes every
 * waiter.
 */
#include "platform/ui_thread.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "platform/backend.h"

namespace plat {
namespace {

struct UiRequest {
  const std::function<void()>* work = nullptr;
  bool done = false;
};

std::atomic<std::thread::id> g_uiThread{};
std::mutex g_uiThreadMutex;
std::condition_variable g_doneSignal;
std::deque<UiRequest*> g_pending;

}  // namespace

void NoteUiThread() { g_uiThread.store(std::this_thread::get_id()); }

bool OnUiThread() {
  const std::thread::id ui = g_uiThread.load();
  return ui == std::thread::id() || ui == std::this_thread::get_id();
}

void RunOnUiThread(const std::function<void()>& work) {
  if (OnUiThread()) {
    work();
    return;
  }
  UiRequest request;
  request.work = &work;
  {
    std::lock_guard<std::mutex> lock(g_uiThreadMutex);
    g_pending.push_back(&request);
  }
  CurrentBackend().WakeUp();
  std::unique_lock<std::mutex> lock(g_uiThreadMutex);
  // The request lives on this stack, so returning before done is set would leave a dangling
  // pointer in the queue; the predicate also absorbs spurious wakeups.
  g_doneSignal.wait(lock, [&] { return request.done; });
}

void RunUiRequests() {
  for (;;) {
    UiRequest* request = nullptr;
    {
      std::lock_guard<std::mutex> lock(g_uiThreadMutex);
      if (g_pending.empty()) return;
      request = g_pending.front();
      g_pending.pop_front();
    }
    (*request->work)();
    {
      std::lock_guard<std::mutex> lock(g_uiThreadMutex);
      request->done = true;
    }
    g_doneSignal.notify_all();
  }
}

}  // namespace plat
