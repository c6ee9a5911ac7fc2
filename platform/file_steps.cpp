// The tests' hook on the steps that change files.
#include <atomic>
#include <mutex>
#include <utility>

#include "platform/files.h"
#include "platform/regular_file.h"

namespace plat {
namespace {

// Lets FileStepAllowed skip the mutex entirely while no hook is set.
std::atomic<bool> g_hooked{false};
std::mutex g_mutex;
std::function<bool(FileStep)> g_hook;

}  // namespace

void SetFileStepHook(std::function<bool(FileStep)> hook) {
  std::lock_guard<std::mutex> lock(g_mutex);
  g_hooked = static_cast<bool>(hook);
  g_hook = std::move(hook);
}

bool FileStepAllowed(FileStep step) {
  if (!g_hooked) return true;
  std::function<bool(FileStep)> hook;
  {
    std::lock_guard<std::mutex> lock(g_mutex);
    // The hook is copied and then called outside the lock, so a hook that throws or calls
    // SetFileStepHook never runs with the mutex held.
    hook = g_hook;
  }
  return !hook || hook(step);
}

}  // namespace plat
