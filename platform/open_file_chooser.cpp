/*
 * Runs a modal open-file dialog. ChooseFileToOpen builds the template and a procedure closure over
 * a Chooser, which keeps the filters, the current folder and the list's lines. Init fills the type
 * list and the file list, and each command then goes through Chooser::OnCommand. Entering a folder
 * refills the list in place, while taking an existing file stores its path in chosen and ends the
 * dialog with 1, the only result that returns a path. Names are handled as UTF-8 and converted to
 * CP932 for the controls.
 */
#include "platform/open_file_chooser.h"

#include <cctype>

#include "platform/dialog.h"
#include "platform/files.h"
#include "platform/msgbox.h"
#include "platform/text.h"

namespace plat {
namespace {

// Case-insensitive ASCII glob: '*' matches any run, also an empty one, and '?' matches any one
// character. For "*.SAV" against "slot1.sav", the star tries the rests "slot1.sav", "lot1.sav" and
// so on until ".sav" matches.
bool MatchGlob(const char* pattern, const char* name) {
  for (; *pattern; ++pattern, ++name) {
    if (*pattern == '*') {
      for (const char* rest = name;; ++rest) {
        if (MatchGlob(pattern + 1, rest)) return true;
        if (!*rest) return false;
      }
    }
    // A name shorter than the pattern fails here, before '?' could match its terminator.
    if (!*name) return false;
    if (*pattern != '?' && std::tolower(static_cast<unsigned char>(*pattern)) !=
                               std::tolower(static_cast<unsigned char>(*name))) {
      return false;
    }
  }
  // The whole name must be used up, so "*.sav" does not match "a.save".
  return !*name;
}

std::string WithSlash(std::string folder) {
  if (folder.empty() || folder.back() != '/') folder.push_back('/');
  return folder;
}

std::string ParentOf(const std::string& folder) {
  std::string path = folder;
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  const std::size_t cut = path.rfind('/');
  return cut == std::string::npos ? "/" : path.substr(0, cut + 1);
}

constexpr const char* kUp = "../";

// The chooser's state between events.
struct Chooser {
  std::vector<FileFilter> filters;
  std::string folder;            // native, ends with '/'
  std::vector<std::string> names;  // the list's lines as native names; folders end with '/'
  std::string chosen;

  void Fill(DialogHandle dialog) {
    int filter = ListBoxSelection(dialog, kFileTypes);
    // No selection counts as the first filter, and the modulo below keeps the index in range.
    if (filter < 0) filter = 0;
    const std::string patterns =
        filters.empty() ? "*" : Cp932ToUtf8(filters[static_cast<std::size_t>(filter) % filters.size()].patterns);
    names.clear();
    if (folder != "/") names.push_back(kUp);
    std::vector<std::string> files;
    for (const std::string& name : ListDirectory(folder)) {
      // Names starting with '.' are hidden from the list.
      if (name[0] == '.') continue;
      // Folders are listed whatever the filter and ahead of the files, each group in
      // ListDirectory's sorted order.
      if (name.back() == '/') {
        names.push_back(name);
      } else if (MatchesFilePatterns(name, patterns)) {
        files.push_back(name);
      }
    }
    // Line i of the list box is names[i]; SelectedName relies on this.
    names.insert(names.end(), files.begin(), files.end());
    ListBoxReset(dialog, kFileList);
    for (const std::string& name : names) ListBoxAdd(dialog, kFileList, Utf8ToCp932(name));
    SetDialogItemText(dialog, kFileFolder, Utf8ToCp932(folder));
  }

  void Enter(DialogHandle dialog, const std::string& target) {
    folder = WithSlash(target);
    // Clearing the typed name keeps a name from the old folder from being opened in the new one.
    SetDialogItemText(dialog, kFileName, "");
    Fill(dialog);
  }

  // A name of the list, or what the user typed: a folder is entered, an existing file taken.
  void Take(DialogHandle dialog, const std::string& name, bool typed) {
    if (name.empty()) return;
    if (name == kUp) {
      Enter(dialog, ParentOf(folder));
      return;
    }
    // A typed absolute path is used as it stands; any other name is taken in the current folder.
    const std::string path = name[0] == '/' ? name : folder + name;
    if (IsDirectory(path)) {
      Enter(dialog, path);
    } else if (FileExists(path)) {
      chosen = path;
      EndDialog(dialog, 1);
    } else if (typed) {
      ShowMessageBox(0x80, Utf8ToCp932(name + "\nファイルが見つかりません。"), Utf8ToCp932("ファイルを開く"));
    }
  }

  std::string SelectedName(DialogHandle dialog) const {
    const int line = ListBoxSelection(dialog, kFileList);
    return line >= 0 && line < static_cast<int>(names.size()) ? names[static_cast<std::size_t>(line)] : std::string();
  }

  void OnCommand(DialogHandle dialog, const DialogEvent& event) {
    switch (event.control) {
      case kFileList: {
        const std::string name = SelectedName(dialog);
        if (event.notify == Notify::DoubleClicked) {
          Take(dialog, name, false);
        } else if (event.notify == Notify::SelectionChanged && !name.empty() && name.back() != '/') {
          SetDialogItemText(dialog, kFileName, Utf8ToCp932(name));
        }
        break;
      }
      case kFileTypes:
        if (event.notify == Notify::SelectionChanged) Fill(dialog);
        break;
      case kIdOk: {
        // The selected line keeps its native name even where the shown text lost characters.
        const std::string typed = GetDialogItemText(dialog, kFileName, 4096);
        const std::string selected = SelectedName(dialog);
        // Otherwise the typed CP932 text is converted to UTF-8 and may name a folder, an absolute
        // path or a file in the current folder.
        Take(dialog, !selected.empty() && Utf8ToCp932(selected) == typed ? selected : Cp932ToUtf8(typed), true);
        break;
      }
      case kIdCancel:
        EndDialog(dialog, 0);
        break;
      default:
        break;
    }
  }
};

DialogTemplate ChooserTemplate(const std::string& title) {
  DialogTemplate t;
  t.id = kFileDialogTemplate;
  t.title = title;
  t.width = 480;
  t.height = 404;
  t.controls = {
      {kFileFolder, ControlKind::Static, "", 12, 10, 456, 20},
      {kFileList, ControlKind::ListBox, "", 12, 34, 456, 240},
      {-1, ControlKind::Static, Utf8ToCp932("ファイル名："), 12, 289, 132, 20},
      {kFileName, ControlKind::Edit, "", 146, 286, 322, 24},
      {-1, ControlKind::Static, Utf8ToCp932("ファイルの種類："), 12, 322, 132, 20},
      {kFileTypes, ControlKind::ListBox, "", 146, 320, 322, 40},
      {kIdOk, ControlKind::DefaultButton, Utf8ToCp932("開く"), 280, 370, 88, 26},
      {kIdCancel, ControlKind::Button, Utf8ToCp932("キャンセル"), 380, 370, 88, 26},
  };
  return t;
}

}  // namespace

bool MatchesFilePatterns(const std::string& name, const std::string& patterns) {
  std::size_t start = 0;
  // "<=" lets the segment after the last ';' be tried as well: "*.a; *.b" gives "*.a" and "*.b"
  // after trimming, and empty segments are skipped.
  while (start <= patterns.size()) {
    std::size_t end = patterns.find(';', start);
    if (end == std::string::npos) end = patterns.size();
    std::string pattern = patterns.substr(start, end - start);
    while (!pattern.empty() && pattern.front() == ' ') pattern.erase(0, 1);
    while (!pattern.empty() && pattern.back() == ' ') pattern.pop_back();
    if (!pattern.empty() && MatchGlob(pattern.c_str(), name.c_str())) return true;
    // After the last segment, start becomes size + 1 and the loop ends.
    start = end + 1;
  }
  return false;
}

std::string ChooseFileToOpen(const std::vector<FileFilter>& filters, const std::string& folder,
                             const std::string& title) {
  Chooser chooser;
  chooser.filters = filters;
  // A missing or non-folder start falls back to ProgramFolder.
  chooser.folder = WithSlash(!folder.empty() && IsDirectory(folder) ? ResolvePath(folder) : ProgramFolder());
  // The closure captures chooser by reference, and chosen is read after RunDialog returns.
  const DialogProc procedure = [&](DialogHandle dialog, const DialogEvent& event) {
    switch (event.type) {
      case DialogEventType::Init:
        for (const FileFilter& filter : chooser.filters) ListBoxAdd(dialog, kFileTypes, filter.description);
        // The first filter is selected before Fill so that Fill reads it.
        ListBoxSelect(dialog, kFileTypes, 0);
        chooser.Fill(dialog);
        break;
      case DialogEventType::Command:
        chooser.OnCommand(dialog, event);
        break;
      case DialogEventType::Close:
        // The close box ends with 0, like Cancel, so the caller gets an empty string.
        EndDialog(dialog, 0);
        break;
      case DialogEventType::Message:
        break;
    }
  };
  return RunDialog(ChooserTemplate(title), procedure) == 1 ? chooser.chosen : std::string();
}

}  // namespace plat
