/*
 * Builds the launcher's file paths. Names whose text after the first dot is exactly "exe" go under
 * GMDATA, and ProgramFileOf strips a trailing ".exe" in any letter case.
 */
#include "launcher/launcher.h"

std::string g_launcherFolder;

std::string MakeLauncherPath(const std::string& fileName) {
  // Only the first dot counts: for "a.b.exe" the text after it is "b.exe", so that name stays in
  // the launcher folder.
  const std::size_t dot = fileName.find('.');
  const std::string extension = dot == std::string::npos ? std::string() : fileName.substr(dot + 1);
  if (extension == "exe") return g_launcherFolder + "GMDATA\\" + fileName;
  return g_launcherFolder + fileName;
}

std::string ProgramFileOf(const std::string& path) {
  static constexpr char kExe[] = ".exe";
  constexpr std::size_t length = sizeof kExe - 1;
  // A path no longer than ".exe" is returned as it is, so ".exe" alone is never stripped to
  // nothing.
  if (path.size() <= length) return path;
  for (std::size_t i = 0; i < length; ++i) {
    char c = path[path.size() - length + i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != kExe[i]) return path;
  }
  return path.substr(0, path.size() - length);
}
