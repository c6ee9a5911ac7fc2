// The open-file dialog: a dialog of the toolkit that lists a folder's subfolders and the files that
// match the chosen filter, and answers only a file that exists.
#pragma once

#include <string>
#include <vector>

namespace plat {

// Its template id and controls, for scripts: the folder shown (static), the list of folders and
// files (double-click enters a folder or takes a file), the file name (edit: a name in the folder
// or a full path; OK takes it, or enters it when it is a folder) and the list of filters.
constexpr int kFileDialogTemplate = 1536;
constexpr int kFileFolder = 1088;
constexpr int kFileList = 1120;
constexpr int kFileTypes = 1136;
constexpr int kFileName = 1152;

struct FileFilter {
  std::string description;  // code page 932
  std::string patterns;     // code page 932, e.g. "*.dat;k_index.dat", matched regardless of ASCII case
};

// Answers the path of the chosen file (native bytes), or empty when the user cancelled. The folder is
// where the listing starts (the program's folder when it is not one); title and texts are CP932.
std::string ChooseFileToOpen(const std::vector<FileFilter>& filters, const std::string& folder,
                             const std::string& title);

// True when the name matches one of the patterns ('*' any run, '?' one byte; ASCII case ignored).
bool MatchesFilePatterns(const std::string& name, const std::string& patterns);

}  // namespace plat
