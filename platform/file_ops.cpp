/*
 * Wraps POSIX calls for path-level file work, and every public function first maps its path
 * through ResolvePath. RenameFile and RemoveFile ask FileStepAllowed before touching the disk, and
 * copying writes through WriteFile, which asks it too. CopyFileBytes streams the source into a
 * pid-suffixed temporary beside the target and renames that over the target only after every byte
 * was written and the close succeeded.
 */
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>

#include "platform/files.h"
#include "platform/regular_file.h"

namespace plat {
namespace {

// FileExists and IsDirectory both go through here, so a path that stat cannot reach answers false
// to both.
bool StatPath(const std::string& path, struct stat* info) {
  return stat(ResolvePath(path).c_str(), info) == 0;
}

// Unlike OpenRegularFile this does not check the file kind; it opens only the temporary that
// CopyFileBytes creates itself.
int OpenRetrying(const char* path, int flags) {
  int fd;
  do {
    fd = open(path, flags | O_CLOEXEC, 0666);
  } while (fd < 0 && errno == EINTR);
  return fd;
}

// Returns true only when reading reached end of file with every chunk written whole; a failed read
// or a short or failed write stops at once with false.
bool CopyAll(int from, int to) {
  char buffer[65536];
  for (;;) {
    const long got = ReadFile(from, buffer, sizeof buffer);
    if (got < 0) return false;
    if (got == 0) return true;
    if (WriteFile(to, buffer, static_cast<std::size_t>(got)) != got) return false;
  }
}

}  // namespace

bool FileExists(const std::string& path) {
  struct stat info;
  // Anything but a folder counts, so a FIFO or a device exists here even though OpenFile refuses
  // it.
  return StatPath(path, &info) && !S_ISDIR(info.st_mode);
}

bool IsDirectory(const std::string& path) {
  struct stat info;
  return StatPath(path, &info) && S_ISDIR(info.st_mode);
}

bool MakeDirectory(const std::string& path) { return mkdir(ResolvePath(path).c_str(), 0777) == 0; }

bool RenameFile(const std::string& from, const std::string& to) {
  if (!FileStepAllowed(FileStep::Rename)) return false;
  return std::rename(ResolvePath(from).c_str(), ResolvePath(to).c_str()) == 0;
}

bool RemoveFile(const std::string& path) {
  if (!FileStepAllowed(FileStep::Remove)) return false;
  return unlink(ResolvePath(path).c_str()) == 0;
}

// Overwrites an existing target. The bytes go to a temporary file beside the target first, so a
// failed copy leaves the old target as it was.
bool CopyFileBytes(const std::string& from, const std::string& to) {
  const std::string source = ResolvePath(from);
  const std::string target = ResolvePath(to);
  const int in = OpenRegularFile(source.c_str(), O_RDONLY);
  if (in < 0) return false;
  // The pid suffix keeps two processes copying to one target apart: target save.dat in process
  // 4242 gives save.dat.copy4242.
  const std::string temporary = target + ".copy" + std::to_string(getpid());
  const int out = OpenRetrying(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC);
  if (out < 0) {
    close(in);
    return false;
  }
  bool ok = CopyAll(in, out);
  close(in);
  // Both descriptors are closed even after a failed copy; the close of out is checked because a
  // write error may surface only there.
  ok = close(out) == 0 && ok;
  ok = ok && std::rename(temporary.c_str(), target.c_str()) == 0;
  // Any failure after the temporary was created removes it, leaving only the old target.
  if (!ok) unlink(temporary.c_str());
  return ok;
}

bool SameFile(const std::string& a, const std::string& b) {
  struct stat first, second;
  // stat follows links, so two links or two spellings of one file compare equal.
  return StatPath(a, &first) && StatPath(b, &second) && first.st_dev == second.st_dev &&
         first.st_ino == second.st_ino;
}

std::vector<std::string> ListDirectory(const std::string& path) {
  std::vector<std::string> names;
  std::string folder = ResolvePath(path);
  // An empty resolved path lists the current folder.
  if (folder.empty()) folder.push_back('.');
  DIR* dir = opendir(folder.c_str());
  if (!dir) return names;
  if (folder.back() != '/') folder += '/';
  while (const dirent* entry = readdir(dir)) {
    const std::string name = entry->d_name;
    if (name == "." || name == "..") continue;
    bool isFolder = entry->d_type == DT_DIR;
    // Some file systems report no type, and a link's type says nothing of its target, so these
    // entries are stat'ed; a dangling link then lists as a plain name.
    if (entry->d_type == DT_UNKNOWN || entry->d_type == DT_LNK) {
      struct stat info;
      isFolder = stat((folder + name).c_str(), &info) == 0 && S_ISDIR(info.st_mode);
    }
    names.push_back(isFolder ? name + '/' : name);
  }
  closedir(dir);
  // Plain byte order: "B" sorts before "a", and folder names are compared with their trailing '/'.
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace plat
