#include "program/startup.h"

#include <cstdio>

#include "engine/colour_tables.h"
#include "engine/dialogs.h"
#include "engine/display.h"
#include "engine/edition.h"
#include "engine/file.h"
#include "engine/frame_step.h"
#include "engine/input.h"
#include "engine/instance_lock.h"
#include "engine/low_disk_warning.h"
#include "engine/mem_fail.h"
#include "engine/message_box.h"
#include "engine/message_pump.h"
#include "engine/paths.h"
#include "engine/random.h"
#include "engine/scene_counter.h"
#include "engine/sound.h"
#include "engine/strings.h"
#include "engine/surface.h"
#include "engine/text_draw.h"
#include "engine/window_zoom.h"
#include "engine/window_main.h"
#include "game/state/options_file.h"
#include "platform/events.h"
#include "platform/files.h"
#include "platform/system.h"
#include "program/command_line.h"
#include "program/engine_hooks.h"
#include "program/first_frame.h"
#include "program/main_window_create.h"

namespace {

constexpr const char* kInstanceMutex = "hTLKKestrel_1_2";

void ShowOutOfMemory() {
  ShowMessageBox(0x20,
                 Cp932("メモリが確保できませんでした。\nこれ以上ゲームを続けるのは危険ですので\n強制的に終了します。"),
                 ProgramCaption());
}

// Steps 12 and 13: the start-up options, then full screen or the window's zoom.
void ApplyStartupOptions() {
  u8 options = LoadOptions();
  ShowOptionDialog(&options);
  ResetInput();
  SaveOptions(options);
  if (!(options & 0x02)) g_soundFlags &= static_cast<u16>(~kSoundEffectsOn);
  if (options & 0x04) {
    SetFullscreen(&g_mainWindow, 1);
    return;
  }
  int zoom = (options >> 4) & 3;
  if (zoom == 0) zoom = 1;
  // A zoom the desktop cannot show whole falls back to the largest one it can (the OPTION dialog
  // said so); the options keep the choice for a larger desktop.
  zoom = ZoomShown(zoom);
  g_mainWindow.display.scale = static_cast<float>(zoom);
  ResizeClientArea(640 * zoom, 480 * zoom);
}

int MessageLoop() {
  for (;;) {
    plat::Event event;
    while (plat::PeekEvent(&event, true)) {
      if (event.type == plat::EventType::Quit) return event.code;
      g_mainWindow.WindowProc(event);
    }
    const u32 state = g_mainWindow.state;
    if (!(state & CWindMain::kActive) || (state & CWindMain::kMinimised)) {
      plat::WaitEvent();
      continue;
    }
    if (FrameStep() == 0) continue;
    StopSound(0);
    if (plat::PeekEvent(&event, false) && event.type == plat::EventType::Quit) {
      plat::PeekEvent(&event, true);
      return event.code;
    }
    if (g_memFail & kMemFailAlloc) ShowOutOfMemory();
    SetFullscreen(nullptr, 0);
    g_mainWindow.RequestClose();
  }
}

}  // namespace

int InitScreen() {
  g_screen.colourKey = 640;
  if (MeasureAllFonts() == -1) return -1;
  ApplyGamePalette(0);
  Surface& back = g_surfaces[0];
  if (back.pixels.Alloc(640 * 480) == -1) return -1;
  back.width = 640;
  back.height = 480;
  back.colourKey = -1;
  g_backBuffer = SurfaceDesc{back.pixels.data(), 0, 0, 640, 480, 640};
  return 0;
}

int InitGame() {
  g_framesRun = 0;
  FlushKeyStates();
  g_random.Seed();
  InitBgmState();
  InitSound();
  if (LoadAllSe() == -1) {
    ShowMessageBox(0,
                   Cp932("ご使用のDirectXのバージョンが古い可能性があります\n効果音を再生できません\n"
                         "バージョン8.0以上をインストールするか、通常版（Kestrel.exe）を実行して下さい"),
                   ProgramCaption());
    return -1;
  }
  if (InitScreen() == -1) return -1;
  g_frameStepState = 0;
  g_sceneCounter = 0;
  return 0;
}

int WinMain(const std::string& commandLine) {
  ConnectEngineHooks();
  // Single instance: any of the three games may hold the lock.
  if (TakeInstanceLock(kInstanceMutex, "another game") != 0) return 0;

  WarnWhenDiskIsLow(ProgramCaption());

  // The system has no swapped-button setting of its own to honour: buttons arrive as they act.
  g_mouseSwapped = 0;

  g_programFolder = plat::ProgramFolder();
  if (g_programFolder.empty()) {
    ShowMessageBox(0x20, Cp932("プログラムのフォルダが分かりません。"), ProgramCaption());
    return 0;
  }

  for (const char* required : g_edition.requiredFiles) {
    if (required && !File::Exists(MakeDataPath(required))) {
      plat::TellTerminal(std::string("not started: no ") + required + " in " + g_programFolder);
      ShowMessageBox(0x80, Cp932(g_edition.refusalText), ProgramCaption());
      return 0;
    }
  }

  if (CreateMainWindow() == -1) {
    if (g_memFail & kMemFailAlloc) {
      ShowOutOfMemory();
    } else {
      ShowMessageBox(0x20, Cp932("ウインドウを作成できませんでした。\n又はデータファイルのバージョンが違います。"),
                     ProgramCaption());
    }
    return 0;
  }

  SetImeEnabled(0);

  // A quit already pending closes the window and skips only the initialisation: the command line
  // and the start-up options follow, and every dialog they open ends at once on the queued quit.
  bool initFailed = false;
  if (PumpMessages() == -1) {
    g_mainWindow.RequestClose();
  } else if (InitGame() == -1) {
    if (g_memFail & kMemFailAlloc) ShowOutOfMemory();
    g_mainWindow.RequestClose();
    initFailed = true;
  }
  if (!initFailed) {
    if (!commandLine.empty() && HandleCommandLine(commandLine) == -1) {
      g_mainWindow.RequestClose();
    } else {
      ApplyStartupOptions();
    }
  }

  const int exitCode = MessageLoop();
  SetFullscreen(nullptr, 0);
  ShutdownSound();
  return exitCode;
}
