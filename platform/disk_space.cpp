/*
 * Answers the free megabytes of the volume holding a path, or the figure an environment variable
 * gives; a failed query answers 0.
 */
#include <sys/statvfs.h>

#include <cstdlib>
#include <limits>

#include "platform/files.h"
#include "platform/system.h"

namespace plat {

std::uint32_t FreeDiskMegabytes(const std::string& path) {
  constexpr std::uint64_t kMax = std::numeric_limits<std::uint32_t>::max();
  const std::string forced = GetEnvironment("KESTREL_FREE_MB");
  if (!forced.empty()) {
    char* end = nullptr;
    const unsigned long long value = std::strtoull(forced.c_str(), &end, 10);
    // Used only when the whole value parses as decimal; "12x" falls through to the real query.
    if (end != forced.c_str() && *end == '\0') return static_cast<std::uint32_t>(value > kMax ? kMax : value);
  }
  std::string resolved = ResolvePath(path);
  if (resolved.empty()) resolved.push_back('.');
  struct statvfs info;
  if (statvfs(resolved.c_str(), &info) != 0) return 0;
  // 1000 free blocks of 4096 bytes, shifted by 20, give 3.
  const std::uint64_t megabytes =
      static_cast<std::uint64_t>(info.f_bavail) * static_cast<std::uint64_t>(info.f_frsize) >> 20;
  return static_cast<std::uint32_t>(megabytes > kMax ? kMax : megabytes);
}

}  // namespace plat
