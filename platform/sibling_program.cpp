#include <unistd.h>

#include <string>
#include <vector>

#include "platform/system.h"

namespace plat {

void RunSiblingProgram(const std::string& name, const std::vector<std::string>& args) {
  // The executable's own folder, not the program folder that KESTREL_PROGRAM_DIR may move.
  char buffer[4096];
  const ssize_t length = readlink("/proc/self/exe", buffer, sizeof buffer);
  if (length <= 0 || static_cast<std::size_t>(length) >= sizeof buffer) return;
  std::string path(buffer, static_cast<std::size_t>(length));
  path.erase(path.find_last_of('/') + 1);
  path += name;
  std::vector<char*> argv;
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  execv(path.c_str(), argv.data());
}

}  // namespace plat
