// The launcher on the fake platform: the settings byte through the dialog, starting the games from
// GMDATA, the games' lock, the sound-track page, the settings file and the start of the program.
#include "launcher/launcher.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <sstream>
#include <thread>

#include "../platform/env_override.h"
#include "../platform/temp_folder.h"
#include "platform/dialog.h"
#include "platform/fake/fake_platform.h"
#include "platform/system.h"
#include "platform/text.h"

namespace {

constexpr const char* kRunningText =
    "既にゲームを起動させています！\n\n（同じセーブデータを使用していますので、同時に起動することはできません）";

template <typename Condition>
bool WaitFor(Condition condition) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!condition()) {
    if (std::chrono::steady_clock::now() > until) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}

class LauncherTest : public ::testing::Test {
 protected:
  LauncherTest() {
    fake.scriptMode = true;  // the page is only logged as opened
    g_launcherFolder = dir.Path("Kestrel Folder/");
    std::filesystem::create_directories(g_launcherFolder);
  }
  ~LauncherTest() override { plat::ReleaseInstanceLock(); }

  // A stand-in game in GMDATA that adds a line to NAME.started for every start: its working folder,
  // the path it was started by and its arguments, each followed by '|'.
  void WriteGame(const std::string& name) {
    const std::string path = "Kestrel Folder/GMDATA/" + name;
    dir.Write(path, "#!/bin/sh\n{ printf '%s|' \"$(pwd)\" \"$0\" \"$@\"; echo; } >> \"$0.started\"\n");
    std::filesystem::permissions(dir.Path(path), std::filesystem::perms::owner_all);
  }
  // The lines of NAME.started once there are `count` of them (empty when they do not come).
  std::vector<std::string> Started(const std::string& name, std::size_t count) {
    const std::string report = "Kestrel Folder/GMDATA/" + name + ".started";
    std::vector<std::string> lines;
    WaitFor([&] {
      lines.clear();
      std::istringstream in(dir.Read(report));
      for (std::string line; std::getline(in, line);) lines.push_back(line);
      return lines.size() >= count;
    });
    return lines;
  }

  void Act(plat::DialogActionKind kind, int control, bool on = true) {
    plat::DialogAction action;
    action.templateId = kLauncherDialog;
    action.kind = kind;
    action.control = control;
    action.on = on;
    fake.dialogActions.push_back(action);
  }
  void Choose(int radio) { Act(plat::DialogActionKind::Check, radio); }
  void Press(int button) { Act(plat::DialogActionKind::Press, button); }

  std::vector<std::string> BoxTexts() const {
    std::vector<std::string> texts;
    for (const plat::FakeBox& box : fake.boxes) texts.push_back(box.text);
    return texts;
  }

  TempFolder dir;
  EnvOverride lockDir{"KESTREL_LOCK_DIR", dir.Path().c_str()};
  plat::FakePlatform fake;
};

// What the dialog shows when it opens: the radio button checked and the description.
struct Opened {
  int radio = 0;
  std::string description;
};

// The byte as the dialog leaves it: only a start stores the chosen entry (index << 3, all other bits
// 0); an index beyond the entries shows entry 0 and becomes byte & 0x87. The answer is 1 once
// something was started, unless "閉じる" ended the dialog.
TEST_F(LauncherTest, SettingsByteFollowsTheChoice) {
  WriteGame("kestrel1");
  WriteGame("kestrel2");
  WriteGame("kestrel2x");
  dir.Write("Kestrel Folder/SoundTrack/km_sound.html", "<html></html>");
  struct Row {
    u8 start;
    int choose;  // radio id, 0 for none
    bool press;  // "ゲーム開始"
    int end;     // kCloseButton, or 0 for the close box
    u8 expected;
    int opened;  // the radio checked when the dialog opens
    int result;
  };
  const Row rows[] = {
      {0x28, 0, false, kCloseButton, 0x00, 1000, -1},  // index 5
      {0xA8, 0, false, 0, 0x80, 1000, -1},             // index 5 with bit 7
      {0x98, 0, false, kCloseButton, 0x98, 1003, -1},  // index 3 with bit 7: kept when nothing starts
      {0x08, 1002, false, 0, 0x08, 1001, -1},          // choosing alone stores nothing
      {0x00, 1002, true, 0, 0x10, 1000, 1},
      {0x9F, 1000, true, 0, 0x00, 1003, 1},
      {0x87, 1001, true, kCloseButton, 0x08, 1000, -1},
      {0x00, 1003, true, 0, 0x18, 1000, 1},
      {0x10, 0, true, 0, 0x10, 1002, 1},  // the stored entry starts as it is
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(int(row.start));
    fake.boxes.clear();
    Opened opened;
    fake.onDialogIdle = [&](plat::DialogHandle dialog, int) {
      if (opened.radio) return false;
      for (int id = 1000; id <= 1003; ++id) {
        if (plat::IsDialogItemChecked(dialog, id)) opened.radio = id;
      }
      opened.description = plat::GetDialogItemText(dialog, kDescription, 1000);
      if (row.choose) Choose(row.choose);
      if (row.press) Press(kStartButton);
      if (row.end) Press(row.end);
      if (!row.end) Act(plat::DialogActionKind::Close, 0);
      return true;
    };
    u8 byte = row.start;
    EXPECT_EQ(RunLauncherMenu(&byte), row.result);
    EXPECT_EQ(byte, row.expected);
    EXPECT_EQ(opened.radio, row.opened);
    const LauncherEntry& entry = g_launcherEntries[opened.radio - 1000];
    EXPECT_EQ(plat::Utf8ToCp932(entry.description), opened.description);
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{});
  }
  // Each game is started by its path, with no arguments, in the launcher's own working folder.
  const std::string cwd = std::filesystem::current_path().string();
  const std::string gmdata = g_launcherFolder + "GMDATA/";
  EXPECT_EQ(Started("kestrel1", 1), std::vector<std::string>{cwd + "|" + gmdata + "kestrel1|"});
  EXPECT_EQ(Started("kestrel2", 1), std::vector<std::string>{cwd + "|" + gmdata + "kestrel2|"});
  EXPECT_EQ(Started("kestrel2x", 2), std::vector<std::string>(2, cwd + "|" + gmdata + "kestrel2x|"));
  EXPECT_EQ(fake.log.size(), 9u + 1u);  // the dialog's lines and the page opened once
  EXPECT_EQ(fake.log[7], "open " + g_launcherFolder + "SoundTrack/km_sound.html");
}

// A click on a radio button shows its entry's description; the page entry is described too.
TEST_F(LauncherTest, DescriptionFollowsTheRadioButtons) {
  std::vector<std::string> shown;
  int step = 0;
  fake.onDialogIdle = [&](plat::DialogHandle dialog, int) {
    shown.push_back(plat::Cp932ToUtf8(plat::GetDialogItemText(dialog, kDescription, 1000)));
    if (step == 4) return false;
    Choose(1003 - step++);
    return true;
  };
  u8 byte = 0;
  RunLauncherMenu(&byte);
  ASSERT_EQ(shown.size(), 5u);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(shown[1 + i], g_launcherEntries[3 - i].description) << i;
  EXPECT_NE(shown[4].find("k_save1.dat"), std::string::npos);
}

// While a game holds the games' lock, "ゲーム開始" shows the running-game message and starts nothing;
// the dialog stays, and once the game has ended the same press starts it.
TEST_F(LauncherTest, ARunningGameRefusesTheStart) {
  WriteGame("kestrel2");
  ASSERT_EQ(plat::AcquireInstanceLock(kGamesMutex), plat::LockResult::kTaken);
  int step = 0;
  fake.onDialogIdle = [&](plat::DialogHandle, int) {
    switch (step++) {
      case 0:
        Choose(1001);
        Press(kStartButton);
        Press(kStartButton);
        return true;
      case 1:
        EXPECT_EQ(g_menuResult, 255);
        plat::ReleaseInstanceLock();
        Press(kStartButton);
        Act(plat::DialogActionKind::Close, 0);
        return true;
      default:
        return false;
    }
  };
  u8 byte = 0;
  EXPECT_EQ(RunLauncherMenu(&byte), 1);
  EXPECT_EQ(byte, 0x08);
  EXPECT_EQ(BoxTexts(), std::vector<std::string>(2, kRunningText));
  ASSERT_EQ(fake.boxes.size(), 2u);
  EXPECT_EQ(fake.boxes[0].type, 0);
  EXPECT_EQ(fake.boxes[0].caption, "KestrelmoorⅠ＆ⅡGildane");
  EXPECT_EQ(Started("kestrel2", 1).size(), 1u);
  // The probes left the lock free: the game that started can take it.
  EXPECT_EQ(plat::AcquireInstanceLock(kGamesMutex), plat::LockResult::kTaken);
}

// A game that cannot be started, or a missing page, is reported; the launcher stays and the next
// press still works.
TEST_F(LauncherTest, WhatCannotStartIsReported) {
  dir.Write("Kestrel Folder/GMDATA/kestrel2", "#!/bin/sh\n");  // not executable
  WriteGame("kestrel2x");
  for (int radio : {1000, 1001, 1003, 1002}) {
    Choose(radio);
    Press(kStartButton);
  }
  Act(plat::DialogActionKind::Close, 0);
  u8 byte = 0;
  EXPECT_EQ(RunLauncherMenu(&byte), 1);
  EXPECT_EQ(byte, 0x10);
  const std::vector<std::string> texts = {
      "ゲームを起動できませんでした。\n\n[ GMDATA/kestrel1 ]\n\n"
      "GMDATA フォルダの中に、実行できるゲームのファイルがあるか確かめてください。",
      "ゲームを起動できませんでした。\n\n[ GMDATA/kestrel2 ]\n\n"
      "GMDATA フォルダの中に、実行できるゲームのファイルがあるか確かめてください。",
      "サウンドトラックのページを開けませんでした。\n\n[ SoundTrack/km_sound.html ]",
  };
  EXPECT_EQ(BoxTexts(), texts);
  EXPECT_EQ(Started("kestrel2x", 1).size(), 1u);
  ASSERT_EQ(fake.log.size(), 1u);  // nothing was opened
}

// The games and the page are found regardless of letter case, folders included.
TEST_F(LauncherTest, NamesAreFoundRegardlessOfCase) {
  const std::string game = "Kestrel Folder/gmdata/KESTREL2X";
  dir.Write(game, "#!/bin/sh\necho \"$0\" > \"$0.started\"\n");
  std::filesystem::permissions(dir.Path(game), std::filesystem::perms::owner_all);
  dir.Write("Kestrel Folder/soundtrack/KM_Sound.html", "<html></html>");
  EXPECT_EQ(StartLauncherEntry(2), 1);
  EXPECT_EQ(StartLauncherEntry(3), 1);
  // The file appears before the stand-in has written its line: wait for the whole line.
  EXPECT_TRUE(WaitFor([&] { return dir.Read(game + ".started") == dir.Path(game) + "\n"; }))
      << dir.Read(game + ".started");
  EXPECT_EQ(fake.log, std::vector<std::string>{"open " + dir.Path("Kestrel Folder/soundtrack/KM_Sound.html")});
  EXPECT_TRUE(fake.boxes.empty());
}

TEST(LauncherPathTest, ProgramsGoIntoGmdata) {
  g_launcherFolder = "/games/Kestrel Folder/";
  const std::pair<const char*, const char*> rows[] = {
      {"kestrel2x.exe", "/games/Kestrel Folder/GMDATA\\kestrel2x.exe"},
      {"kmenu_sys.dat", "/games/Kestrel Folder/kmenu_sys.dat"},
      {"SoundTrack/km_sound.html", "/games/Kestrel Folder/SoundTrack/km_sound.html"},
      {"game.exe.bak", "/games/Kestrel Folder/game.exe.bak"},  // the text after the first '.'
      {"GAME.EXE", "/games/Kestrel Folder/GAME.EXE"},           // compared as written
      {"exe", "/games/Kestrel Folder/exe"},
  };
  for (const auto& [name, path] : rows) EXPECT_EQ(MakeLauncherPath(name), path) << name;
  const std::pair<const char*, const char*> programs[] = {
      {"/g/GMDATA\\kestrel1.exe", "/g/GMDATA\\kestrel1"}, {"/g/KESTREL2.EXE", "/g/KESTREL2"},
      {"/g/km_sound.html", "/g/km_sound.html"},          {".exe", ".exe"},
      {"/g/kestrel2", "/g/kestrel2"},
  };
  for (const auto& [path, program] : programs) EXPECT_EQ(ProgramFileOf(path), program) << path;
}

// The program's start: the settings file is created with 0 when missing and holds the byte the
// dialog left; an empty file reads as 0; a file that cannot be written is reported at start and
// at exit; low free space is a warning only.
TEST_F(LauncherTest, SettingsFileAcrossRuns) {
  const std::string folder = dir.Path("Kestrel Folder");
  EnvOverride programDir("KESTREL_PROGRAM_DIR", folder.c_str());
  WriteGame("kestrel2x");
  const std::string file = "Kestrel Folder/kmenu_sys.dat";
  struct Run {
    const char* contents;  // nullptr: no file
    int choose;
    const char* expected;
  };
  const Run runs[] = {{nullptr, 0, "\x00"}, {nullptr, 1002, "\x10"}, {"", 0, "\x00"}, {"\x98\x01", 0, "\x98"}};
  for (const Run& run : runs) {
    std::filesystem::remove(dir.Path(file));
    if (run.contents) dir.Write(file, run.contents);
    int opened = -1;
    fake.onDialogIdle = [&](plat::DialogHandle dialog, int) {
      if (opened >= 0) return false;
      opened = 0;
      for (int id = 1000; id <= 1003; ++id) {
        if (plat::IsDialogItemChecked(dialog, id)) opened = id;
      }
      if (run.choose) {
        Choose(run.choose);
        Press(kStartButton);
      }
      Press(kCloseButton);
      return true;
    };
    EXPECT_EQ(LauncherMain(""), 0);
    plat::ReleaseInstanceLock();
    EXPECT_EQ(opened, run.contents && run.contents[0] ? 1003 : 1000);
    EXPECT_EQ(dir.Read(file), std::string(run.expected, 1));
    EXPECT_TRUE(fake.boxes.empty());
  }
  Started("kestrel2x", 1);

  // The folder is gone: both saves fail; little free space warns first.
  EnvOverride missing("KESTREL_PROGRAM_DIR", dir.Path("gone").c_str());
  EnvOverride freeSpace("KESTREL_FREE_MB", "7");
  fake.onDialogIdle = nullptr;
  Press(kCloseButton);
  EXPECT_EQ(LauncherMain(""), 0);
  const std::vector<std::string> texts = {
      "ハードディスクの容量が足りません！\n又はＣＤから起動している為、セーブを行えません！\n\n[ now free space = 7MB ]",
      "SAVEに失敗しました。", "SAVEに失敗しました。"};
  EXPECT_EQ(BoxTexts(), texts);
  ASSERT_EQ(fake.boxes.size(), 3u);
  EXPECT_EQ(fake.boxes[0].type, 0x80);
}

}  // namespace
