// The launcher's start: single instance, free space, its folder, the settings, the dialog.
#include "engine/low_disk_warning.h"
#include "engine/message_box.h"
#include "launcher/launcher.h"
#include "platform/files.h"
#include "platform/system.h"

int AcquireInstanceMutex() { return plat::AcquireInstanceLock(kLauncherMutex) ? 0 : 1; }

void ShowLauncherMessage(const std::string& text) { ShowMessageBox(0, text, ProgramCaption()); }

int LauncherMain(const std::string& commandLine) {
  // Another launcher runs: leave without a word but a line for the terminal. The lock is given back
  // when the program ends.
  if (AcquireInstanceMutex() == 1) {
    plat::TellTerminal("not started: another launcher holds the lock " + plat::InstanceLockPath(kLauncherMutex));
    return 0;
  }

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
