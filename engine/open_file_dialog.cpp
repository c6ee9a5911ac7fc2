// The open-file dialog of the game: the filter text split into its pairs.
#include <cstring>
#include <string>
#include <vector>

#include "engine/dialogs.h"
#include "platform/open_file_chooser.h"

int ShowOpenFileDialog(const char* filter, char* outPath, const char* initialFolder, const char* title) {
  constexpr std::size_t kPathSize = 256;
  outPath[0] = '\0';
  // "description|patterns|description|patterns|...", at most 259 characters.
  const std::string text(filter, strnlen(filter, 259));
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (std::size_t bar = text.find('|'); bar != std::string::npos; bar = text.find('|', start)) {
    parts.push_back(text.substr(start, bar - start));
    start = bar + 1;
  }
  if (start < text.size()) parts.push_back(text.substr(start));
  std::vector<plat::FileFilter> filters;
  for (std::size_t i = 0; i + 1 < parts.size(); i += 2) filters.push_back({parts[i], parts[i + 1]});
  const std::string path = plat::ChooseFileToOpen(filters, initialFolder ? initialFolder : "", title ? title : "");
  // A path that does not fit is refused rather than cut into the name of another file.
  if (path.empty() || path.size() >= kPathSize) return -1;
  std::memcpy(outPath, path.c_str(), path.size() + 1);
  return 0;
}
