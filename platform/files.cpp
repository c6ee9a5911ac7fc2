/*
 * Implements the handle-level file API on POSIX descriptors. OpenFile maps a numeric mode to open
 * flags, truncation and an flock lock, opens only regular files through OpenRegularFile, and takes
 * the lock before it truncates, so a file it cannot lock is never emptied. Opening for writing,
 * writing and flushing each ask FileStepAllowed first, and ReadFile and WriteFile loop until all n
 * bytes have moved or the file ends. In script mode each open for writing is logged with its path
 * relative to the program folder.
 */
#include "platform/files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/clock.h"
#include "platform/regular_file.h"
#include "platform/script.h"

namespace plat {
namespace {

// With the sleep after each failed try, a reader gives up after about one second of another
// holder's exclusive lock.
constexpr int kReadTries = 10;
constexpr std::uint32_t kReadRetryMs = 100;

// How each mode opens: the open flags, whether an existing file is emptied, and the lock that stands
// for the system's sharing rules (exclusive: no sharing; shared: readers, or readers and writers).
struct ModeRule {
  int flags;
  bool truncate;
  int lock;
};

// Modes 1, 3, 4 and 5 lock exclusively, while mode 6 writes under a shared lock so several writers
// can hold the file. Only modes 1 and 3 to 6 create the file, and an unknown mode makes OpenFile
// return kNoFile.
bool RuleFor(int mode, ModeRule* rule) {
  switch (mode) {
    case 1: *rule = {O_WRONLY | O_CREAT, false, LOCK_EX}; return true;
    case 2: *rule = {O_RDONLY, false, LOCK_SH}; return true;
    case 3: *rule = {O_RDWR | O_CREAT, false, LOCK_EX}; return true;
    case 4: *rule = {O_WRONLY | O_CREAT, true, LOCK_EX}; return true;
    case 5: *rule = {O_RDWR | O_CREAT, true, LOCK_EX}; return true;
    // O_DSYNC makes each write return only once its data is on the disk.
    case 6: *rule = {O_WRONLY | O_CREAT | O_DSYNC, false, LOCK_SH}; return true;
    default: return false;
  }
}

// POSIX lets a non-blocking lock conflict report either code.
bool WouldBlock(int error) { return error == EWOULDBLOCK || error == EAGAIN; }

// Takes the mode's lock. Shared reading waits for a writer to finish, 10 tries 100 ms apart;
// every other mode fails at once on a conflict.
bool TakeLock(int fd, int mode, int lock) {
  const int tries = mode == 2 ? kReadTries : 1;
  for (int i = 0; i < tries; ++i) {
    int result;
    do {
      // LOCK_NB turns a conflict into an error instead of a wait; retries after EINTR do not count
      // as tries.
      result = flock(fd, lock | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    if (result == 0) return true;
    if (!WouldBlock(errno)) return false;
    // The sleep follows the last failed try too, just before returning false.
    if (mode == 2) SleepMs(kReadRetryMs);
  }
  return false;
}

std::string NameForLog(const std::string& path) {
  const std::string folder = ProgramFolder();
  // With folder /opt/game/ and path /opt/game/save/a.dat this logs save/a.dat; a path equal to the
  // folder itself is kept whole.
  if (!folder.empty() && path.size() > folder.size() && path.compare(0, folder.size(), folder) == 0) {
    return path.substr(folder.size());
  }
  return path;
}

}  // namespace

int OpenRegularFile(const char* path, int flags) {
  int fd;
  do {
    // O_NONBLOCK keeps a FIFO with no writer from hanging the open; the flag is cleared below, so
    // reads and writes on the returned file block normally.
    fd = open(path, flags | O_CLOEXEC | O_NONBLOCK, 0666);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) return -1;
  struct stat info;
  const int status = fcntl(fd, F_GETFL);
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || status < 0 || fcntl(fd, F_SETFL, status & ~O_NONBLOCK) != 0) {
    close(fd);
    return -1;
  }
  return fd;
}

FileHandle OpenFile(const std::string& path, int mode) {
  ModeRule rule;
  if (!RuleFor(mode, &rule)) return kNoFile;
  // Reading never asks the hook; every other mode counts as opening for writing.
  if (mode != 2 && !FileStepAllowed(FileStep::OpenForWriting)) return kNoFile;
  const std::string resolved = ResolvePath(path);
  const int fd = OpenRegularFile(resolved.c_str(), rule.flags);
  if (fd < 0) return kNoFile;
  if (!TakeLock(fd, mode, rule.lock) || (rule.truncate && ftruncate(fd, 0) != 0)) {
    close(fd);
    return kNoFile;
  }
  if (mode != 2 && ScriptMode()) LogEvent("write " + NameForLog(resolved));
  return fd;
}

long ReadFile(FileHandle file, void* data, std::size_t n) {
  auto* bytes = static_cast<char*>(data);
  std::size_t done = 0;
  while (done < n) {
    const ssize_t got = read(file, bytes + done, n - done);
    if (got < 0) {
      if (errno == EINTR) continue;
      return -1;
    }
    // End of file stops early, so a count below n that is not -1 means the file was shorter.
    if (got == 0) break;
    done += static_cast<std::size_t>(got);
  }
  return static_cast<long>(done);
}

long WriteFile(FileHandle file, const void* data, std::size_t n) {
  // The hook is asked once per call, not once per chunk written.
  if (!FileStepAllowed(FileStep::Write)) return -1;
  const auto* bytes = static_cast<const char*>(data);
  std::size_t done = 0;
  while (done < n) {
    const ssize_t put = write(file, bytes + done, n - done);
    if (put < 0) {
      if (errno == EINTR) continue;
      return -1;
    }
    // No progress and no error is treated as a failure, so the loop cannot spin forever.
    if (put == 0) return -1;
    done += static_cast<std::size_t>(put);
  }
  return static_cast<long>(done);
}

long long SeekFile(FileHandle file, long long offset, int origin) {
  int whence;
  switch (origin) {
    case 0: whence = SEEK_SET; break;
    case 1: whence = SEEK_CUR; break;
    case 2: whence = SEEK_END; break;
    default: return -1;
  }
  const off_t position = lseek(file, static_cast<off_t>(offset), whence);
  return position < 0 ? -1 : static_cast<long long>(position);
}

long long FileSize(FileHandle file) {
  struct stat info;
  if (fstat(file, &info) != 0) return -1;
  return static_cast<long long>(info.st_size);
}

bool FlushFile(FileHandle file) {
  // kNoFile is refused before the hook is asked.
  if (file == kNoFile || !FileStepAllowed(FileStep::Flush)) return false;
  int result;
  do {
    result = fsync(file);
  } while (result != 0 && errno == EINTR);
  return result == 0;
}

bool CloseFile(FileHandle file) {
  if (file == kNoFile) return false;
  // The descriptor is gone after close() whatever it answers, so it is never retried.
  return close(file) == 0;
}

}  // namespace plat
