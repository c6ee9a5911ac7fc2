// The launcher's start: single instance, free space, its folder, the settings, the dialog.
#include <cstdio>

#include "engine/message_box.h"
#include "engine/strings.h"
#include "launcher/launcher.h"
#include "platform/files.h"
#include "platform/system.h"

int AcquireInstanceMutex() { return plat::AcquireInstanceLock(kLauncherMutex) ? 0 : 1; }

void ShowLauncherMessage(const std::string& text) { ShowMessageBox(0, text, ProgramCaption()); }

int LauncherMain(const std::string& commandLine) {
  // Another launcher runs: leave without a word. The lock is given back when the program ends.
  if (AcquireInstanceMutex() == 1) return 0;

  const u32 freeMb = plat::FreeDiskMegabytes(plat::ProgramFolder());
  if (freeMb < 10) {
    char text[256];
    std::snprintf(text, sizeof text,
                  Cp932("ハードディスクの容量が足りません！\n又はＣＤから起動している為、セーブを行えません！\n\n"
                        "[ now free space = %dMB ]")
                      .c_str(),
                  static_cast<int>(freeMb));
    ShowMessageBox(0x80, text, ProgramCaption());
  }

  g_launcherFolder = plat::ProgramFolder();
  // The input method would be detached from the launcher's window here; it has none.

  g_menuSettings = LoadMenuSettings();
  u8 byte = g_menuSettings;
  RunLauncherMenu(&byte);
  g_menuSettings = byte;
  SaveMenuSettings(byte);
  return 0;
}
