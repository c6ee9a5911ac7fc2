// The trade session's worker thread: started once per session and always joined before the session
// ends, so that no thread outlives what it works on.
#pragma once

#include <functional>
#include <thread>

namespace plat {

class WorkerThread {
 public:
  WorkerThread() = default;
  ~WorkerThread() { Join(); }
  WorkerThread(const WorkerThread&) = delete;
  WorkerThread& operator=(const WorkerThread&) = delete;

  // Starts the procedure on a new thread; a thread still running from before is joined first.
  void Start(std::function<void()> procedure);
  // Waits until the thread has ended; nothing when none runs.
  void Join();
  bool Running() const { return thread_.joinable(); }

 private:
  std::thread thread_;
};

}  // namespace plat
