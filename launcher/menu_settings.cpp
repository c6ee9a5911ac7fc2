// The settings file: one byte beside the launcher.
#include "engine/file.h"
#include "engine/strings.h"
#include "launcher/launcher.h"

u8 g_menuSettings = 0;

int MenuIndex(u8 byte) { return (byte >> 3) & 0x0F; }

u8 LoadMenuSettings() {
  File file;
  if (file.Open(MakeLauncherPath(kSettingsFile), 2) != 0) {
    SaveMenuSettings(0);
    return 0;
  }
  // An empty file reads as 0.
  return file.ReadByte();
}

void SaveMenuSettings(u8 byte) {
  File file;
  // A byte that did not reach the file is reported as a failed save too.
  const bool saved = file.Open(MakeLauncherPath(kSettingsFile), 4) == 0 && file.WriteByte(byte) == 1 &&
                     file.Close() == 0;
  if (!saved) ShowLauncherMessage(Cp932("SAVEに失敗しました。"));
}
