#include "platform/script/script_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/files.h"
#include "platform/regular_file.h"

namespace plat {
namespace {

// Why a path did not open as a regular file.
std::string OpenFailure(const std::string& path, int openError) {
  struct stat info;
  if (stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) return path + ": not a regular file";
  return path + ": " + std::strerror(openError);
}

}  // namespace

bool ReadScriptFile(const std::string& path, std::string* text, std::string* error) {
  const int fd = OpenRegularFile(path.c_str(), O_RDONLY);
  if (fd < 0) {
    *error = "cannot read " + OpenFailure(path, errno);
    return false;
  }
  // One byte more than allowed tells a larger file apart (its size alone may not say: files of
  // /proc show 0).
  std::string bytes(kMaxScriptBytes + 1, '\0');
  const long got = ReadFile(fd, bytes.data(), bytes.size());
  const int readError = errno;
  CloseFile(fd);
  if (got > static_cast<long>(kMaxScriptBytes)) {
    *error = "cannot read " + path + ": larger than " + std::to_string(kMaxScriptBytes) + " bytes";
    return false;
  }
  if (got < 0) {
    *error = "cannot read " + path + ": " + std::strerror(readError);
    return false;
  }
  bytes.resize(static_cast<std::size_t>(got));
  *text = std::move(bytes);
  return true;
}

std::FILE* CreateLogFile(const std::string& path, std::string* error) {
  const int fd = OpenRegularFile(path.c_str(), O_WRONLY | O_CREAT);
  if (fd < 0) {
    *error = "cannot create " + OpenFailure(path, errno);
    return nullptr;
  }
  std::FILE* file = ftruncate(fd, 0) == 0 ? fdopen(fd, "w") : nullptr;
  if (!file) {
    *error = "cannot create " + path + ": " + std::strerror(errno);
    close(fd);
  }
  return file;
}

}  // namespace plat
