// The SYSTEM dialog as the menu bar opens it, and what its answer does.
#include "engine/dialogs.h"
#include "engine/input.h"
#include "engine/message_box.h"
#include "engine/message_pump.h"
#include "engine/options_byte.h"
#include "engine/shell_open.h"
#include "engine/sound.h"
#include "engine/strings.h"
#include "engine/window_main.h"
#include "game/scene/scene_loading.h"
#include "game/state/options_file.h"
#include "game/state/party_export.h"
#include "game/state/records.h"
#include "game/state/save_game.h"
#include "program/system_dialog.h"

namespace {

// OK: the byte is stored and takes effect at once.
int ApplySystemOptions(u8 options) {
  SaveOptions(options);
  if (options & OPT_MUSIC) {
    if (PlayBgm(4, 1, 0) == -1) return -1;
  } else if (StopBgm() == -1) {
    return -1;
  }
  if (options & OPT_SE) {
    g_soundFlags |= kSoundEffectsOn;
  } else {
    StopSound(0);
    g_soundFlags &= static_cast<u16>(~kSoundEffectsOn);
  }
  if (ReloadBaseCursor() == -1) return -1;
  return PumpMessages();
}

// The exported page is opened by the desktop's program for it, out of full screen; a page that
// could not be opened is said so, and then there is nothing on the desktop to look at: the game
// comes back as it was, in full screen when it was.
int ShowExportedPage() {
  const bool wasFullscreen = IsFullscreen() != 0;
  if (wasFullscreen) {
    if (WaitMs(50) == -1) return -1;
    g_mainWindow.Minimise();
    if (WaitMs(200) == -1) return -1;
  }
  if (WaitMs(50) == -1) return -1;
  SetFullscreen(nullptr, 0);
  if (WaitMs(200) == -1) return -1;
  if (ShellOpen(g_exportPath) != 0) {
    ShowMessageBox(0, Cp932("部隊リストのページを開けませんでした。\n\n[ ") + g_exportPath + " ]", ProgramCaption());
    if (wasFullscreen) {
      g_mainWindow.Restore();
      SetFullscreen(&g_mainWindow, 1);
    }
  }
  return 0;
}

}  // namespace

int ActOnSystemDialogAnswer(int answer, u8 options) {
  switch (answer) {
    case 1:
      return ApplySystemOptions(options);
    case -2: {
      // A save that could not be written (its message shown) keeps the player in the game rather
      // than losing what was played since the last save.
      if (SaveGame(g_progress.slot) == 1) return 0;
      StopBgm();
      PumpMessages();
      return -1;
    }
    case 2:
      return 1;
    case 3:
      return ShowExportedPage();
    default:
      return 0;
  }
}

int RunSystemDialog() {
  ResetInput();
  StopSound(0);
  if (PumpMessages() == -1) return -1;
  u8 options = LoadOptions();
  const int answer = ShowSystemDialog(&options);
  ResetInput();
  return ActOnSystemDialogAnswer(answer, options);
}
