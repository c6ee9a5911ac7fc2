#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <mutex>
#include <string>
#include <vector>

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

// "name (uid N)", or "uid N" for an id without a name.
std::string DescribeUser(uid_t uid) {
  std::vector<char> buffer(16384);
  struct passwd entry = {};
  struct passwd* found = nullptr;
  std::string text = "uid " + std::to_string(uid);
  if (getpwuid_r(uid, &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_name) {
    text = std::string(found->pw_name) + " (" + text + ")";
  }
  return text;
}

std::string NotOwnFile(const std::string& path, uid_t owner) {
  return path + " belongs to " + DescribeUser(owner) + ", not to this user (uid " + std::to_string(geteuid()) + ")";
}

// Opens the lock file only when it is a regular file of the user's own. /tmp is shared: another user
// may have planted a link there (which, followed, would make this user create or lock a file where it
// points) or a file of that name (which would stop this user's every start). Neither is used, and
// `why` says which. Non-blocking, so that a planted pipe cannot hang the open. A file made here is
// the user's alone: were others able to open it, any of them could hold a lock on it and stop this
// user's game. -1 when refused.
int OpenOwnLockFile(const std::string& path, int flags, std::string* why) {
  const int fd = open(path.c_str(), flags | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, S_IRUSR | S_IWUSR);
  if (fd < 0) {
    const int error = errno;
    struct stat found = {};
    const bool exists = lstat(path.c_str(), &found) == 0;
    if (error == ELOOP && exists && S_ISLNK(found.st_mode)) {
      *why = path + " is a symbolic link, owned by " + DescribeUser(found.st_uid) + "; it is not followed";
    } else if (error == EACCES && exists && found.st_uid != geteuid()) {
      // Another user's file in a sticky folder, or one whose rights keep this user out.
      *why = NotOwnFile(path, found.st_uid);
    } else {
      *why = path + ": " + std::strerror(error);
    }
    return -1;
  }
  struct stat file = {};
  if (fstat(fd, &file) != 0) {
    *why = path + ": " + std::strerror(errno);
  } else if (!S_ISREG(file.st_mode)) {
    *why = path + " is not a regular file (owned by " + DescribeUser(file.st_uid) + ")";
  } else if (file.st_uid != geteuid()) {
    *why = NotOwnFile(path, file.st_uid);
  } else {
    return fd;
  }
  close(fd);
  return -1;
}

// A lock file made by an earlier build may let others read it, and so lock it: it becomes the
// user's alone before the lock is taken. A handle that another user opened before stays open.
bool KeepToOwner(int fd, const std::string& path, std::string* why) {
  struct stat file = {};
  if (fstat(fd, &file) != 0) {
    *why = path + ": " + std::strerror(errno);
    return false;
  }
  if ((file.st_mode & (S_IRWXG | S_IRWXO)) == 0 || fchmod(fd, S_IRUSR | S_IWUSR) == 0) return true;
  *why = path + ": cannot be made the user's alone: " + std::strerror(errno);
  return false;
}

}  // namespace

LockResult AcquireInstanceLock(const std::string& name, std::string* why) {
  std::lock_guard<std::mutex> lock(g_lockMutex);
  if (g_lockFd >= 0) return LockResult::kTaken;
  const std::string path = LockPath(name);
  std::string problem;
  int fd = OpenOwnLockFile(path, O_RDWR | O_CREAT, &problem);
  if (fd >= 0 && !KeepToOwner(fd, path, &problem)) {
    close(fd);
    fd = -1;
  }
  if (fd >= 0) {
    struct flock whole = WholeFile(F_WRLCK);
    if (LockControl(fd, F_OFD_SETLK, &whole) == 0) {
      g_lockFd = fd;
      return LockResult::kTaken;
    }
    const int error = errno;
    close(fd);
    if (error == EAGAIN || error == EACCES) return LockResult::kHeld;
    problem = path + ": " + std::strerror(error);
  }
  if (why) *why = problem;
  return LockResult::kRefused;
}

// Only asks: a program that takes the lock at the same moment never finds it taken by the probe.
bool IsInstanceLockHeld(const std::string& name) {
  std::string ignored;
  const int fd = OpenOwnLockFile(LockPath(name), O_RDONLY, &ignored);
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
