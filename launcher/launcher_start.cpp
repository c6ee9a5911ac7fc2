// "ゲーム開始": start the chosen game from GMDATA, or open the sound-track page.
#include "engine/file.h"
#include "engine/shell_open.h"
#include "engine/strings.h"
#include "launcher/launcher.h"
#include "platform/files.h"
#include "platform/system.h"

namespace {

bool IsPage(const std::string& fileName) { return !fileName.empty() && fileName.back() == 'l'; }

}  // namespace

int StartLauncherEntry(int index) {
  // The games share their save files: only one of them may run. The probe never takes the games'
  // lock, so a game starting meanwhile is not refused because of it.
  if (plat::IsInstanceLockHeld(kGamesMutex)) {
    ShowLauncherMessage(Cp932("既にゲームを起動させています！\n\n"
                              "（同じセーブデータを使用していますので、同時に起動することはできません）"));
    return 0;
  }
  const LauncherEntry& entry = g_launcherEntries[index];
  const std::string path = MakeLauncherPath(entry.fileName);
  if (IsPage(entry.fileName)) {
    // Found regardless of letter case, as every file beside the program.
    if (!File::Exists(path) || ShellOpen(plat::ResolvePath(path)) != 0) {
      ShowLauncherMessage(Cp932("サウンドトラックのページを開けませんでした。\n\n[ ") + entry.fileName + " ]");
      return 0;
    }
    return 1;
  }
  // Started by path with no arguments, in the launcher's own working folder.
  const std::string program = ProgramFileOf(entry.fileName);
  if (!plat::StartProgram(ProgramFileOf(path), "")) {
    ShowLauncherMessage(Cp932("ゲームを起動できませんでした。\n\n[ GMDATA/") + program +
                        Cp932(" ]\n\nGMDATA フォルダの中に、実行できるゲームのファイルがあるか確かめてください。"));
    return 0;
  }
  return 1;
}
