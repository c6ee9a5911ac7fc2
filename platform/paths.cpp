#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <vector>

#include "platform/files.h"

namespace plat {
namespace {

bool Exists(const std::string& path) {
  struct stat info;
  return lstat(path.c_str(), &info) == 0;
}

char FoldCase(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameIgnoringCase(const std::string& a, const char* b) {
  std::size_t i = 0;
  for (; i < a.size() && b[i] != '\0'; ++i) {
    if (FoldCase(a[i]) != FoldCase(b[i])) return false;
  }
  return i == a.size() && b[i] == '\0';
}

// The entry of the folder whose name equals `name` regardless of ASCII case (the first in byte order
// when several do), or an empty string.
std::string FindIgnoringCase(const std::string& folder, const std::string& name) {
  DIR* dir = opendir(folder.empty() ? "." : folder.c_str());
  if (!dir) return {};
  std::vector<std::string> matches;
  while (const dirent* entry = readdir(dir)) {
    if (SameIgnoringCase(name, entry->d_name)) matches.emplace_back(entry->d_name);
  }
  closedir(dir);
  if (matches.empty()) return {};
  return *std::min_element(matches.begin(), matches.end());
}

}  // namespace

std::string ResolvePath(const std::string& path) {
  std::string converted = path;
  std::replace(converted.begin(), converted.end(), '\\', '/');
  if (converted.empty() || Exists(converted)) return converted;

  // Walk the components; `built` always names an existing folder (or is empty for the current one)
  // until a component cannot be found, after which the rest is kept as spelled.
  std::string built;
  std::size_t pos = 0;
  if (converted[0] == '/') {
    built = "/";
    pos = 1;
  }
  bool found = true;
  while (pos <= converted.size()) {
    std::size_t end = converted.find('/', pos);
    if (end == std::string::npos) end = converted.size();
    const std::string part = converted.substr(pos, end - pos);
    std::string spelled = part;
    if (found && !part.empty() && part != "." && part != "..") {
      if (!Exists(built + part)) {
        const std::string match = FindIgnoringCase(built, part);
        if (match.empty()) {
          found = false;
        } else {
          spelled = match;
        }
      }
    }
    built += spelled;
    if (end < converted.size()) built += '/';
    pos = end + 1;
  }
  return built;
}

}  // namespace plat
