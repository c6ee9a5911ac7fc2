/*
 * Start joins any earlier thread first, so one WorkerThread never holds two threads at once.
 */
#include "platform/worker_thread.h"

namespace plat {

void WorkerThread::Start(std::function<void()> procedure) {
  Join();
  thread_ = std::thread(std::move(procedure));
}

void WorkerThread::Join() {
  if (thread_.joinable()) thread_.join();
}

}  // namespace plat
