#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

#include "platform/files.h"
#include "platform/system.h"

namespace plat {
namespace {

// Starts args[0] with the arguments, detached in a session of its own, without a shell. The process
// in between exits at once and is reaped here, so no child is left to wait for. Answers false when
// the program could not be started (the exec failure comes back through a close-on-exec pipe).
bool Spawn(const std::vector<std::string>& args, const std::string& folder, bool searchPath) {
  std::vector<char*> argv;
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  int report[2];
  if (pipe2(report, O_CLOEXEC) != 0) return false;
  const pid_t child = fork();
  if (child < 0) {
    close(report[0]);
    close(report[1]);
    return false;
  }
  if (child == 0) {
    const pid_t grandchild = fork();
    if (grandchild != 0) _exit(grandchild < 0 ? 1 : 0);
    setsid();
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    signal(SIGPIPE, SIG_DFL);
    if (folder.empty() || chdir(folder.c_str()) == 0) {
      if (searchPath) {
        execvp(argv[0], argv.data());
      } else {
        execv(argv[0], argv.data());
      }
    }
    const int error = errno;
    if (write(report[1], &error, sizeof error) < 0) _exit(127);
    _exit(127);
  }
  close(report[1]);
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  int error = 0;
  ssize_t got;
  do {
    got = read(report[0], &error, sizeof error);
  } while (got < 0 && errno == EINTR);
  close(report[0]);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 && got == 0;
}

std::string Absolute(const std::string& path) {
  if (path.empty() || path[0] == '/') return path;
  char buffer[4096];
  if (!getcwd(buffer, sizeof buffer)) return path;
  return std::string(buffer) + '/' + path;
}

}  // namespace

bool OpenWithAssociatedProgram(const std::string& pathOrAddress) {
  return Spawn({"xdg-open", pathOrAddress}, "", true);
}

bool StartProgram(const std::string& path, const std::string& workingFolder) {
  const std::string program = Absolute(ResolvePath(path));
  const std::string folder = workingFolder.empty() ? "" : ResolvePath(workingFolder);
  return Spawn({program}, folder, false);
}

}  // namespace plat
