// The launcher's start: single instance, free space, its folder, the settings, the dialog.
#include "engine/instance_lock.h"
#include "engine/low_disk_warning.h"
#include "engine/message_box.h"
#include "launcher/launcher.h"
#include "platform/files.h"

int AcquireInstanceMutex() { return TakeInstanceLock(kLauncherMutex, "another launcher"); }

void ShowLauncherMessage(const std::string& text) { ShowMessageBox(0, text, ProgramCaption()); }

int LauncherMain(const std::string& commandLine) {
  // Another launcher runs: leave without a word but a line for the terminal. A lock file that cannot
  // serve has been reported. The lock is given back when the program ends.
  if (AcquireInstanceMutex() != 0) return 0;

  WarnWhenDiskIsLow(ProgramCaption());

  g_launcherFolder = plat::ProgramFolder();
  // The input method would be detached from the launcher's window here; it has none.

  g_menuSettings = LoadMenuSettings();
  u8 byte = g_menuSettings;
  RunLauncherMenu(&byte);
  g_menuSettings = byte;
  SaveMenuSettings(byte);
  return 0;
}
