/*
 * Joins a file name to the program's folder, sending names with the MIDI extension into its bgm
 * subfolder.
 */
#include "engine/paths.h"

std::string g_programFolder;

std::string MakeDataPath(const std::string& fileName) {
  const std::size_t dot = fileName.find('.');
  // For example, "x.mid" goes to bgm, but "x.v2.mid" has the extension "v2.mid" and stays beside
  // the program.
  const std::string extension = dot == std::string::npos ? std::string() : fileName.substr(dot + 1);
  if (extension == "mid") return g_programFolder + "bgm\\" + fileName;
  return g_programFolder + fileName;
}
