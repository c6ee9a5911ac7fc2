#include "game/base/game_one_import.h"

#include <cstdio>

#include "engine/dialogs.h"
#include "engine/file.h"
#include "engine/input.h"
#include "engine/message_box.h"
#include "engine/paths.h"
#include "engine/strings.h"
#include "game/state/save_index.h"
#include "platform/files.h"

namespace {

std::string SlotFileName(int number) {
  char name[32];
  // Slot 3 gives "k_save3.dat".
  std::snprintf(name, sizeof name, "k_save%d.dat", number);
  return name;
}

// The file is in place: copied over the target, or the target itself.
bool CopyInto(const std::string& source, const std::string& target) {
  // Copying a file onto itself is skipped and counts as success.
  if (plat::SameFile(source, target)) return true;
  return plat::CopyFileBytes(source, target);
}

int ReportCopyFailure() {
  ShowMessageBox(kBoxWarning, Cp932("ファイルのコピーに失敗しました"), ProgramCaption());
  ResetInput();
  // A failed copy answers 1, the same as a cancel.
  return 1;
}

}  // namespace

bool HasOwnSaves() {
  // Own saves need both the index and at least one slot file.
  if (!File::Exists(MakeDataPath(kIndexName))) return false;
  for (int n = 1; n <= kSaveSlots; ++n) {
    if (File::Exists(MakeDataPath(SlotFileName(n)))) return true;
  }
  return false;
}

int ImportGameOneSaves(const std::string& chosenIndex) {
  if (!CopyInto(chosenIndex, MakeDataPath(kIndexName))) return ReportCopyFailure();
  // The chosen path is native, so its folder ends at the last '/'.
  const std::size_t cut = chosenIndex.rfind('/');
  const std::string folder = cut == std::string::npos ? std::string() : chosenIndex.substr(0, cut + 1);
  int copied = 0;
  // Slots missing beside the chosen index are skipped. The import succeeds if at least one slot is
  // copied.
  for (int n = 1; n <= kSaveSlots; ++n) {
    const std::string source = folder + SlotFileName(n);
    if (!plat::FileExists(source)) continue;
    if (CopyInto(source, MakeDataPath(SlotFileName(n)))) ++copied;
  }
  return copied > 0 ? 0 : ReportCopyFailure();
}

int EnsureSavesOrImportGameOne() {
  if (HasOwnSaves()) return 0;
  const int answer = ShowMessageBox(kBoxYesNoCancelQuestion,
                                    Cp932("セーブデータが見つかりませんでした\n\n"
                                          "ケストレルムーアⅠのセーブデータを選択しますか？\n\n"
                                          "※体験版のセーブデータも読み込めます"),
                                    ProgramCaption());
  // Answer 0 goes on to the file dialog and answer 1 carries on without saves. Any other answer
  // returns 1.
  if (answer == 1) return 0;
  if (answer != 0) return 1;
  ResetInput();
  char path[256];
  // A nonzero result from the dialog is treated as a cancel.
  if (ShowOpenFileDialog(Cp932("KM1データ (k_index.dat)|k_index.dat|").c_str(), path, g_programFolder.c_str(),
                         Cp932("「ケストレルムーアⅠ」のセーブデータ(k_index.dat)を選択して下さい").c_str()) != 0) {
    return 1;
  }
  ResetInput();
  return ImportGameOneSaves(path);
}
