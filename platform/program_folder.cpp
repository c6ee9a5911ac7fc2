/*
 * Finds the program's folder, always ending in a slash: KESTREL_PROGRAM_DIR when set, else the
 * folder of the running executable, else "./".
 */
#include <unistd.h>

#include "platform/files.h"
#include "platform/system.h"

namespace plat {

std::string ProgramFolder() {
  std::string folder = GetEnvironment("KESTREL_PROGRAM_DIR");
  if (folder.empty()) {
    char buffer[4096];
    const ssize_t length = readlink("/proc/self/exe", buffer, sizeof buffer);
    // A link of 4096 bytes or more may have been cut short, so it is refused.
    if (length <= 0 || static_cast<std::size_t>(length) >= sizeof buffer) return "./";
    folder.assign(buffer, static_cast<std::size_t>(length));
    // Keeps everything up to and including the last slash, so "/opt/k/game" becomes "/opt/k/".
    folder.erase(folder.find_last_of('/') + 1);
    return folder;
  }
  if (folder.back() != '/') folder += '/';
  return folder;
}

}  // namespace plat
