#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <mutex>

#include "platform/system.h"

namespace plat {
namespace {

std::mutex g_mutex;
int g_lockFd = -1;

std::string LockPath(const std::string& name) {
  std::string folder = GetEnvironment("KESTREL_LOCK_DIR");
  if (folder.empty()) folder = GetEnvironment("XDG_RUNTIME_DIR");
  if (folder.empty()) folder = "/tmp";
  if (folder.back() != '/') folder += '/';
  std::string file = name;
  for (char& c : file) {
    if (c == '/' || c == '\\') c = '_';
  }
  return folder + file + ".lock";
}

bool LockNow(int fd, int operation) {
  int result;
  do {
    result = flock(fd, operation | LOCK_NB);
  } while (result != 0 && errno == EINTR);
  return result == 0;
}

}  // namespace

bool AcquireInstanceLock(const std::string& name) {
  std::lock_guard<std::mutex> lock(g_mutex);
  if (g_lockFd >= 0) return true;
  const int fd = open(LockPath(name).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
  if (fd < 0) return false;
  if (!LockNow(fd, LOCK_EX)) {
    close(fd);
    return false;
  }
  g_lockFd = fd;
  return true;
}

bool IsInstanceLockHeld(const std::string& name) {
  const int fd = open(LockPath(name).c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool free = LockNow(fd, LOCK_SH);
  if (free) flock(fd, LOCK_UN);
  close(fd);
  return !free;
}

void ReleaseInstanceLock() {
  std::lock_guard<std::mutex> lock(g_mutex);
  if (g_lockFd < 0) return;
  flock(g_lockFd, LOCK_UN);
  close(g_lockFd);
  g_lockFd = -1;
}

}  // namespace plat
