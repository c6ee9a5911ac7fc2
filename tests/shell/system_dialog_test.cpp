// The SYSTEM and NETWORK TRADE dialog and what RunSystemDialog does with its answers, on the fake
// platform with a folder of the test's own as the program's folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/command_line.h"
#include "engine/dialogs.h"
#include "engine/message_box.h"
#include "engine/archive.h"
#include "engine/paths.h"
#include "engine/sound.h"
#include "engine/strings.h"
#include "engine/window_main.h"
#include "game/state/new_game.h"
#include "game/state/party_export.h"
#include "game/state/records.h"
#include "platform/events.h"
#include "platform/fake/fake_platform.h"
#include "platform/text.h"
#include "program/system_dialog.h"
#include "tests/engine/archive_builder.h"
#include "tests/engine/k12_builder.h"

namespace {

constexpr int kAddress = 1000, kWait = 1001, kMusic = 1002, kEffects = 1003, kBrighter = 1004, kConnect = 1005,
              kQuit = 1006, kExport = 1020;

// A folder of the test's own as the program's folder, with the base's cursor picture that OK reloads.
struct ProgramFolder {
  ProgramFolder() {
    const std::vector<u8> cursor = BuildK12({TestFrame{4, 1, std::vector<int>(4, 20), 0}});
    WriteBytes(folder.path() / "data3.qz7",
               ArchiveBytes(BuildTestArchive({{"Data3\\mati_curs.k12", std::string(cursor.begin(), cursor.end()), 1}})));
  }
  std::string Path(const std::string& name = "") const { return folder.path().string() + "/" + name; }
  void Write(const std::string& name, const std::string& bytes) const { std::ofstream(Path(name), std::ios::binary) << bytes; }
  std::string Read(const std::string& name) const {
    std::ifstream in(Path(name), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  TempFolder folder{"kestrel_system_dialog"};
};

class SystemDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    savedFolder_ = g_programFolder;
    g_programFolder = folder.Path();
    ResetGameState(0);
    std::strcpy(g_units[1].name, "Hero");
    g_progress.slot = 1;
    std::memset(g_partnerAddressText, 0, sizeof g_partnerAddressText);
    std::memset(g_playerName, 0, sizeof g_playerName);
  }
  void TearDown() override {
    CloseArchive();
    g_programFolder = savedFolder_;
    SetFullscreen(nullptr, 0);
  }

  void Queue(plat::DialogActionKind kind, int control, bool on = false, const std::string& text = "") {
    plat::DialogAction action;
    action.templateId = 104;
    action.kind = kind;
    action.control = control;
    action.on = on;
    action.text = text;
    fake.dialogActions.push_back(action);
  }
  void Press(int control) { Queue(plat::DialogActionKind::Press, control); }

  ProgramFolder folder;
  plat::FakePlatform fake;

 private:
  std::string savedFolder_;
};

TEST_F(SystemDialogTest, OkSetsOnlyMusicEffectsAndBrightness) {
  struct Row {
    u8 start;
    bool music, effects, brighter;
    u8 expected;
  };
  const Row rows[] = {
      {0xFF, false, true, false, 0xF6},  // full screen, zoom and bits 6-7 stay
      {0xF4, true, true, true, 0xFF},
      {0x30, true, false, true, 0x39},
  };
  for (const Row& row : rows) {
    Queue(plat::DialogActionKind::Check, kMusic, row.music);
    Queue(plat::DialogActionKind::Check, kEffects, row.effects);
    Queue(plat::DialogActionKind::Check, kBrighter, row.brighter);
    Press(plat::kIdOk);
    u8 byte = row.start;
    EXPECT_EQ(ShowSystemDialog(&byte), 1);
    EXPECT_EQ(byte, row.expected) << int(row.start);
  }
  // The hero's name is the trade's own name; the title is the program's window title.
  EXPECT_STREQ(g_playerName, "Hero");
  EXPECT_EQ(fake.log.back().rfind("dialog 104 title=\"Kestrelmoor 裏技ツールNew\" ", 0), 0u) << fake.log.back();
}

TEST_F(SystemDialogTest, TheOtherButtonsAnswerWithoutTouchingTheByte) {
  struct Row {
    int button;
    int expected;
  };
  const Row rows[] = {
      {plat::kIdCancel, -1}, {kQuit, -2}, {kWait, 2},
      {kExport, -1},  // the export failed
      {0, -1},        // unanswered: Enter presses Cancel, the default button
  };
  for (const Row& row : rows) {
    if (row.button) {
      Queue(plat::DialogActionKind::Check, kMusic, false);
      Press(row.button);
    }
    u8 byte = 0x2B;
    EXPECT_EQ(ShowSystemDialog(&byte), row.expected) << row.button;
    EXPECT_EQ(byte, 0x2B) << row.button;
  }
  Queue(plat::DialogActionKind::Close, 0);
  u8 byte = 0x03;
  EXPECT_EQ(ShowSystemDialog(&byte), -1);
}

TEST_F(SystemDialogTest, ConnectRefusesAddressesThatAreNotDigitsAndDots) {
  const char* refused[] = {"1.2.3.4", "1234567890123456", "12.34.56.7a", "12.34.56 7", "", "192.168.100.1234567"};
  for (const char* address : refused) {
    fake.boxes.clear();
    Queue(plat::DialogActionKind::Text, kAddress, false, address);
    Press(kConnect);
    Queue(plat::DialogActionKind::Close, 0);
    u8 byte = 3;
    // The dialog stays open after the message; closed then, it reports no trade.
    EXPECT_EQ(ShowSystemDialog(&byte), -1) << address;
    ASSERT_EQ(fake.boxes.size(), 1u) << address;
    EXPECT_EQ(fake.boxes[0].caption, "入力エラー");
    EXPECT_EQ(fake.boxes[0].text, "IPアドレスが正しく入力されていません\n例） 192.168.1.10");
    EXPECT_EQ(fake.boxes[0].type, 0);
  }
}

TEST_F(SystemDialogTest, AnAcceptedAddressStartsTheTradeAndIsShownAgain) {
  Queue(plat::DialogActionKind::Text, kAddress, false, "123456789012345");
  Press(kConnect);
  u8 byte = 3;
  EXPECT_EQ(ShowSystemDialog(&byte), 2);
  // Digits and dots pass the dialog's check; the trade then finds no such address.
  ASSERT_EQ(fake.boxes.size(), 1u);
  EXPECT_EQ(fake.boxes[0].caption, "接続エラー");
  EXPECT_EQ(fake.boxes[0].text, "相手が見つかりませんでした");
  EXPECT_STREQ(g_partnerAddressText, "123456789012345");

  Press(plat::kIdCancel);
  EXPECT_EQ(ShowSystemDialog(&byte), -1);
  EXPECT_NE(fake.log.back().find("1000=\"123456789012345\""), std::string::npos) << fake.log.back();
}

TEST_F(SystemDialogTest, OkStoresTheByteAndSwitchesTheEffects) {
  g_soundFlags = kSoundEffectsOn;
  EXPECT_EQ(ActOnSystemDialogAnswer(1, 0x31), 0);
  EXPECT_EQ(folder.Read("k_opt.sys"), "\x31");
  EXPECT_EQ(g_soundFlags & kSoundEffectsOn, 0);
  EXPECT_EQ(ActOnSystemDialogAnswer(1, 0x0A), 0);
  EXPECT_EQ(folder.Read("k_opt.sys"), "\x0A");
  EXPECT_NE(g_soundFlags & kSoundEffectsOn, 0);
}

TEST_F(SystemDialogTest, QuitSavesAndEndsTheProgram) {
  EXPECT_EQ(ActOnSystemDialogAnswer(-2, 3), -1);
  EXPECT_TRUE(std::filesystem::exists(folder.Path("k_save2.dat")));
  EXPECT_TRUE(fake.boxes.empty());
}

TEST_F(SystemDialogTest, QuitStaysInTheGameWhenTheSaveFails) {
  g_programFolder = folder.Path("missing/");
  EXPECT_EQ(ActOnSystemDialogAnswer(-2, 3), 0);
  EXPECT_TRUE(fake.boxes.empty());
  ASSERT_EQ(fake.log.size(), 1u);
  EXPECT_NE(fake.log[0].find("dialog 105 "), std::string::npos) << fake.log[0];
  EXPECT_NE(fake.log[0].find(" 1007=\"SAVEに失敗しました。\""), std::string::npos) << fake.log[0];
}

TEST_F(SystemDialogTest, TheExportedPageIsOpenedOutOfFullScreen) {
  fake.scriptMode = true;  // the page is only logged as opened
  std::strcpy(g_exportPath, "/game/html/km2_2.htm");
  SetFullscreen(&g_mainWindow, 1);
  EXPECT_EQ(ActOnSystemDialogAnswer(3, 3), 0);
  EXPECT_EQ(fake.minimiseCalls, 1);
  EXPECT_FALSE(fake.fullscreen);
  EXPECT_EQ(fake.restoreCalls, 0) << "the page is to be looked at";
  EXPECT_GE(fake.slept, 500u);
  EXPECT_EQ(fake.log.back(), "open /game/html/km2_2.htm");

  // In a window there is nothing to leave.
  EXPECT_EQ(ActOnSystemDialogAnswer(3, 3), 0);
  EXPECT_EQ(fake.minimiseCalls, 1);
}

// No program to open pages with on the search path: the page cannot be shown, and the player is told
// where it lies. Then the game comes back as it was: a game that left full screen and was minimised
// for the page is restored and in full screen again; a window stays as it was.
TEST_F(SystemDialogTest, APageNoProgramCanOpenIsSaidSo) {
  struct Row {
    bool fullscreen;
    int minimised, restored;
  };
  for (const Row& row : {Row{false, 0, 0}, Row{true, 1, 1}}) {
    SCOPED_TRACE(row.fullscreen ? "full screen" : "window");
    fake.boxes.clear();
    fake.minimiseCalls = fake.restoreCalls = 0;
    SetFullscreen(&g_mainWindow, row.fullscreen ? 1 : 0);
    const char* savedPath = std::getenv("PATH");
    const std::string path = savedPath ? savedPath : "";
    setenv("PATH", folder.Path("no-programs").c_str(), 1);
    std::strcpy(g_exportPath, "/game/html/km2_2.htm");
    EXPECT_EQ(ActOnSystemDialogAnswer(3, 3), 0);
    setenv("PATH", path.c_str(), 1);
    ASSERT_EQ(fake.boxes.size(), 1u);
    EXPECT_EQ(fake.boxes[0].text, "部隊リストのページを開けませんでした。\n\n[ /game/html/km2_2.htm ]");
    EXPECT_EQ(fake.boxes[0].caption, plat::Cp932ToUtf8(ProgramCaption()));
    EXPECT_EQ(fake.minimiseCalls, row.minimised);
    EXPECT_EQ(fake.restoreCalls, row.restored);
    EXPECT_EQ(fake.fullscreen, row.fullscreen);
    EXPECT_EQ(IsFullscreen() != 0, row.fullscreen);
  }
  SetFullscreen(&g_mainWindow, 0);
}

TEST_F(SystemDialogTest, ATradeAndTheOtherAnswers) {
  EXPECT_EQ(ActOnSystemDialogAnswer(2, 3), 1);
  EXPECT_EQ(ActOnSystemDialogAnswer(-1, 3), 0);
  EXPECT_EQ(ActOnSystemDialogAnswer(0, 3), 0);
  EXPECT_FALSE(std::filesystem::exists(folder.Path("k_opt.sys")));
}

TEST_F(SystemDialogTest, RunSystemDialogEditsTheStoredByte) {
  folder.Write("k_opt.sys", "\x35");
  Queue(plat::DialogActionKind::Check, kBrighter, true);
  Press(plat::kIdOk);
  EXPECT_EQ(RunSystemDialog(), 0);
  EXPECT_EQ(folder.Read("k_opt.sys"), "\x3D");
  EXPECT_NE(fake.log.back().find("1002=on 1003=off 1004=on"), std::string::npos) << fake.log.back();

  plat::PostQuit(0);
  fake.log.clear();
  EXPECT_EQ(RunSystemDialog(), -1);
  EXPECT_TRUE(fake.log.empty());  // not shown
}

}  // namespace
