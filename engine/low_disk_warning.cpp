/*
 * Checks the free space on the program's disk and, under 10 MB, shows the warning box with the
 * free megabytes formatted into the code page 932 text.
 */
#include "engine/low_disk_warning.h"

#include <cstdio>

#include "engine/message_box.h"
#include "engine/strings.h"
#include "platform/files.h"

void WarnWhenDiskIsLow(const std::string& captionCp932) {
  const u32 freeMb = plat::FreeDiskMegabytes(plat::ProgramFolder());
  if (freeMb >= 10) return;
  char text[256];
  std::snprintf(text, sizeof text,
                Cp932("ハードディスクの容量が足りません！\n又はＣＤから起動している為、セーブを行えません！\n\n"
                      "[ now free space = %dMB ]")
                    .c_str(),
                static_cast<int>(freeMb));
  ShowMessageBox(0x80, text, captionCp932);
}
