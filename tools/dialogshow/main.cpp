// Shows the program's dialogs and message boxes in a real window, one after the other, and prints
// each answer on a line of its own: "NAME ANSWER...". The argument names the folder the open-file
// dialog starts in.
#include <atomic>
#include <cstdarg>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "engine/command_line.h"
#include "engine/dialogs.h"
#include "engine/edition.h"
#include "engine/message_box.h"
#include "engine/message_dialog.h"
#include "engine/strings.h"
#include "engine/window_main.h"
#include "game/base/rare_weapon_dialog.h"
#include "game/state/records.h"
#include "platform/dialog.h"
#include "platform/events.h"
#include "platform/run.h"
#include "platform/window.h"
#include "program/system_dialog.h"

namespace {

void Say(const char* format, ...) __attribute__((format(printf, 1, 2)));
void Say(const char* format, ...) {
  va_list args;
  va_start(args, format);
  std::vprintf(format, args);
  va_end(args);
  std::putchar('\n');
  std::fflush(stdout);
}

// A picture in the game window, so that its repainting under the dialogs shows.
void ShowGameWindow() {
  plat::WindowSpec layout;
  layout.titleCp932 = Cp932(g_edition.windowTitle);
  int screenWidth = 0, screenHeight = 0;
  plat::GetScreenSize(&screenWidth, &screenHeight);
  layout.x = (screenWidth - 640) / 2;
  layout.y = (screenHeight - 480) / 2;
  plat::CreateGameWindow(layout);
  std::vector<std::uint8_t> pixels(640 * 480);
  for (int y = 0; y < 480; ++y) {
    for (int x = 0; x < 640; ++x) pixels[static_cast<std::size_t>(y * 640 + x)] = static_cast<std::uint8_t>((x / 40 + y / 40) % 2);
  }
  plat::Rgb palette[256] = {};
  palette[0] = {20, 40, 90};
  palette[1] = {40, 80, 140};
  plat::PresentFrame8(pixels.data(), 640, 480, 640, palette, 1.0f);
}

// Runs `work` on a worker thread while this, the UI thread, takes events (and with them the
// worker's dialogs).
void OnWorker(const std::function<void()>& work) {
  std::atomic<bool> done{false};
  std::thread worker([&] {
    work();
    done = true;
    plat::Event wake;
    wake.type = plat::EventType::User;
    plat::PostEvent(wake);
  });
  while (!done) {
    plat::WaitEvent();
    plat::Event event;
    while (plat::PeekEvent(&event, true)) {
    }
  }
  worker.join();
}

// A quit (the window closed, a signal) ends the show after the dialog it ended.
bool Quitting() {
  if (!plat::IsQuitQueued()) return false;
  Say("quit");
  return true;
}

int Show(const std::string& folder) {
  ShowGameWindow();
  g_mainWindow.state = CWindMain::kActive;

  Say("box %d", ShowMessageBox(0x43,
                               Cp932("セーブデータが見つかりませんでした\n\nケストレルムーアⅠのセーブデータを選択しますか？\n\n"
                                     "※体験版のセーブデータも読み込めます"),
                               ProgramCaption()));

  // The party page's question, with the page's path in it.
  if (Quitting()) return 1;
  Say("export %d", ShowMessageBox(0x41, folder + "/html/km2_1.htm" +
                                            Cp932("\r\n↑へ部隊リストを保存しました\r\nファイルの内容を表示しますか？"),
                                  ProgramCaption()));

  if (Quitting()) return 1;
  u8 options = 3;
  const int option = ShowOptionDialog(&options);
  Say("option %d %02x", option, options);

  if (Quitting()) return 1;
  std::strcpy(g_units[1].name, "Hero");
  options = 3;
  const int system = ShowSystemDialog(&options);
  Say("system %d %02x %s", system, options, g_partnerAddressText);

  if (Quitting()) return 1;
  Say("message %d", ShowMessageDialogF("%s", Cp932("LOADに失敗しました。 又はバージョンが違います。").c_str()));

  if (Quitting()) return 1;
  Say("select %d", ShowDataSelectDialog(0x60));

  if (Quitting()) return 1;
  char path[256];
  const int open = ShowOpenFileDialog(Cp932("KM1データ (k_index.dat)|k_index.dat|").c_str(), path, folder.c_str(),
                                      Cp932("「ケストレルムーアⅠ」のセーブデータ(k_index.dat)を選択して下さい").c_str());
  Say("open %d %s", open, path);

  if (Quitting()) return 1;
  int slot = -2;
  OnWorker([&] { slot = ShowDataSelectDialog(0xE0); });
  Say("worker %d", slot);

  if (Quitting()) return 1;
  // A message from another thread ends a dialog that waits for it.
  std::atomic<plat::DialogHandle> waiting{0};
  std::thread poster([&] {
    while (waiting.load() == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    plat::PostDialogMessage(waiting.load(), 0x401, 7);
  });
  plat::DialogTemplate wait;
  wait.id = 990;
  wait.title = Cp932("待機");
  wait.width = 320;
  wait.height = 60;
  wait.controls = {{-1, plat::ControlKind::CentredStatic, Cp932("相手からの連絡を待っています"), 10, 20, 300, 20}};
  const int posted = plat::RunDialog(wait, [&](plat::DialogHandle dialog, const plat::DialogEvent& event) {
    if (event.type == plat::DialogEventType::Init) waiting.store(dialog);
    if (event.type == plat::DialogEventType::Message) plat::EndDialog(dialog, static_cast<int>(event.param));
  });
  poster.join();
  Say("posted %d", posted);

  if (Quitting()) return 1;
  Say("rare %d", ShowRareWeaponDialog());
  Say("done");
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  return plat::RunProgram(argc, argv, [](const std::string& commandLine) { return Show(commandLine); });
}
