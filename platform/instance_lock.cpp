#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <mutex>
#include <string>

#include "platform/system.h"

namespace plat {
namespace {

std::mutex g_lockMutex;
int g_lockFd = -1;

// The user's own folder when there is one. /tmp is shared by every user: there the file's name
// also carries the user's id, so that one user's game never stops another's.
std::string LockPath(const std::string& name) {
  std::string file = name;
  for (char& c : file) {
    if (c == '/' || c == '\\') c = '_';
  }
  std::string folder = GetEnvironment("KESTREL_LOCK_DIR");
  if (folder.empty()) folder = GetEnvironment("XDG_RUNTIME_DIR");
  if (folder.empty()) {
    folder = "/tmp";
    file += '.';
    file += std::to_string(getuid());
  }
  if (folder.back() != '/') folder += '/';
  return folder + file + ".lock";
}

// The lock is a write lock on the whole file, owned by the open file (not by the process), so that
// a second handle of the same process conflicts with it as another process's would, and so that a
// probe can ask about it without taking it.
struct flock WholeFile(short type) {
  struct flock lock = {};
  lock.l_type = type;
  lock.l_whence = SEEK_SET;
  lock.l_start = 0;
  lock.l_len = 0;
  return lock;
}

int LockControl(int fd, int command, struct flock* lock) {
  int result;
  do {
    result = fcntl(fd, command, lock);
  } while (result != 0 && errno == EINTR);
  return result;
}

}  // namespace

bool AcquireInstanceLock(const std::string& name) {
  std::lock_guard<std::mutex> lock(g_lockMutex);
  if (g_lockFd >= 0) return true;
  const int fd = open(LockPath(name).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
  if (fd < 0) return false;
  struct flock whole = WholeFile(F_WRLCK);
  if (LockControl(fd, F_OFD_SETLK, &whole) != 0) {
    close(fd);
    return false;
  }
  g_lockFd = fd;
  return true;
}

// Only asks: a program that takes the lock at the same moment never finds it taken by the probe.
bool IsInstanceLockHeld(const std::string& name) {
  const int fd = open(LockPath(name).c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  struct flock whole = WholeFile(F_WRLCK);
  const bool held = LockControl(fd, F_OFD_GETLK, &whole) == 0 && whole.l_type != F_UNLCK;
  close(fd);
  return held;
}

std::string InstanceLockPath(const std::string& name) { return LockPath(name); }

void ReleaseInstanceLock() {
  std::lock_guard<std::mutex> lock(g_lockMutex);
  if (g_lockFd < 0) return;
  struct flock whole = WholeFile(F_UNLCK);
  LockControl(g_lockFd, F_OFD_SETLK, &whole);
  close(g_lockFd);
  g_lockFd = -1;
}

}  // namespace plat
