// The OPTION, DATA SELECT and message dialogs and the open-file dialog, answered on the fake platform.
#include "engine/dialogs.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "../platform/temp_folder.h"
#include "engine/message_dialog.h"
#include "engine/options_byte.h"
#include "engine/window_main.h"
#include "platform/dialog.h"
#include "platform/events.h"
#include "platform/fake/fake_platform.h"
#include "platform/input.h"
#include "platform/keys.h"
#include "platform/open_file_chooser.h"

namespace {

// These are control ids of the OPTION dialog, template 103. kZoom2 and kZoom3 are the two zoom
// boxes, which exclude each other.
constexpr int kMusic = 1002, kEffects = 1003, kZoom3 = 1004, kBrighter = 1017, kZoom2 = 1018;
// This is the text of the message box shown when OK is pressed with Ctrl held. It is compared with
// what the fake recorded.
constexpr const char* kFullScreenText =
    "＜裏技起動＞\nフルスクリーンで起動しますか？\n（対応していないモニタもあります）";

class DialogsTest : public ::testing::Test {
 protected:
  // The Ctrl question is asked only while the main window is active, so each test starts active
  // and the destructor puts the state back to 0.
  DialogsTest() { g_mainWindow.state = CWindMain::kActive; }
  ~DialogsTest() override { g_mainWindow.state = 0; }

  void Press(int templateId, int control) { Queue(templateId, plat::DialogActionKind::Press, control); }
  void Check(int templateId, int control, bool on) { Queue(templateId, plat::DialogActionKind::Check, control, on); }
  // The actions queue up in order on the fake platform for the dialog with this template id.
  void Queue(int templateId, plat::DialogActionKind kind, int control, bool on = false) {
    plat::DialogAction action;
    action.templateId = templateId;
    action.kind = kind;
    action.control = control;
    action.on = on;
    fake.dialogActions.push_back(action);
  }
  void HoldCtrl() { plat::NoteKeyHeld(plat::kKeyCtrl, true); }

  plat::FakePlatform fake;
};

TEST_F(DialogsTest, OptionByteIsRebuiltFromEveryCombinationOfBoxes) {
  // The 24 combinations are bit 0 music, bit 1 effects and bit 2 brighter, times three zooms. For
  // example, 13 is music, brighter and zoom two, which gives 0x29. With no zoom box checked, the
  // start byte's 0x10 zoom bits show zoom one.
  for (int boxes = 0; boxes < 24; ++boxes) {
    const bool music = boxes & 1, effects = boxes & 2, brighter = boxes & 4;
    const int zoom = boxes / 8;  // 0 none, 1 two times, 2 three times
    Check(103, kMusic, music);
    Check(103, kEffects, effects);
    Check(103, kBrighter, brighter);
    if (zoom == 1) Check(103, kZoom2, true);
    if (zoom == 2) Check(103, kZoom3, true);
    Press(103, plat::kIdOk);
    // Full screen, zoom bit 4 and bits 6 and 7 do not survive OK.
    u8 byte = 0xD4;
    EXPECT_EQ(ShowOptionDialog(&byte), 1);
    const u8 expected = (music ? 0x01 : 0) | (effects ? 0x02 : 0) | (brighter ? 0x08 : 0) |
                        (zoom == 1 ? 0x20 : zoom == 2 ? 0x30 : 0);
    EXPECT_EQ(byte, expected) << boxes;
  }
  // Ctrl is not held, so no message box appears.
  EXPECT_TRUE(fake.boxes.empty());
}

TEST_F(DialogsTest, OptionBoxesFollowTheByteAndTheZoomsExcludeEachOther) {
  struct Row {
    u8 start;
    int check;  // the zoom box checked by the user, 0 for none
    u8 expected;
    const char* boxes;
  };
  // 0x2B is music, effects, brighter and zoom two. The boxes column lists box states as logged
  // when the dialog closed.
  const Row rows[] = {
      {0x2B, 0, 0x2B, "1002=on 1003=on 1018=on 1004=off 1017=on"},
      {0x30, 0, 0x30, "1002=off 1003=off 1018=off 1004=on 1017=off"},
      {0x10, 0, 0x00, "1002=off 1003=off 1018=off 1004=off 1017=off"},  // zoom one either way
      {0x20, kZoom3, 0x30, "1018=off 1004=on"},
      {0x30, kZoom2, 0x20, "1018=on 1004=off"},
  };
  for (const Row& row : rows) {
    fake.log.clear();
    if (row.check) Check(103, row.check, true);
    Press(103, plat::kIdOk);
    u8 byte = row.start;
    EXPECT_EQ(ShowOptionDialog(&byte), 1);
    EXPECT_EQ(byte, row.expected) << int(row.start);
    ASSERT_EQ(fake.log.size(), 1u);
    // Each dialog writes exactly one log line, with its final box states.
    EXPECT_NE(fake.log[0].find(row.boxes), std::string::npos) << fake.log[0];
  }
  // After the loop, log[0] is the last row's line. rfind with position 0 checks that the line
  // starts with the template and title.
  EXPECT_EQ(fake.log[0].rfind("dialog 103 title=\"Test caption Ver 9.9T\" ", 0), 0u) << fake.log[0];
}

// A zoom that the desktop cannot show whole is not taken silently: the dialog says which zoom the
// window will have instead, as the boxes change, and the byte keeps the player's choice for a
// larger desktop.
TEST_F(DialogsTest, AZoomTheDesktopCannotShowIsSaidSoAndTheChoiceIsKept) {
  // These are the expected texts of control 1019, the note that names the zoom the window will
  // really get. An empty note means the chosen zoom fits.
  const std::string twoToOne = "1019=\"※この画面には2倍が収まらない為、\\n　1倍で表示します。\"";
  const std::string threeToOne = "1019=\"※この画面には3倍が収まらない為、\\n　1倍で表示します。\"";
  const std::string threeToTwo = "1019=\"※この画面には3倍が収まらない為、\\n　2倍で表示します。\"";
  const std::string none = "1019=\"\"";
  struct Row {
    int usableWidth, usableHeight;
    u8 start;
    std::vector<std::pair<int, bool>> clicks;  // boxes the player checks or unchecks
    u8 expected;
    std::string note;
  };
  // Zoom two fits a 1280x1024 desktop but not 1276x996. In every case the byte keeps the chosen
  // zoom bits, even when the window cannot show them.
  const Row rows[] = {
      {1276, 996, 0x23, {}, 0x23, twoToOne},          // 1280x1024 with a window frame
      {1280, 1024, 0x23, {}, 0x23, none},             // the same desktop without a frame
      {1920, 1012, 0x33, {}, 0x33, threeToTwo},
      {1920, 1012, 0x23, {}, 0x23, none},
      {3840, 2092, 0x33, {}, 0x33, none},
      {1276, 996, 0x03, {{kZoom3, true}}, 0x33, threeToOne},
      {1276, 996, 0x23, {{kZoom2, false}}, 0x03, none},  // back to zoom one: nothing to say
      {1920, 1012, 0x33, {{kZoom2, true}}, 0x23, none},  // the exclusion leaves the zoom that fits
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::to_string(row.usableWidth) + "x" + std::to_string(row.usableHeight) + " " +
                 std::to_string(row.start));
    fake.screenWidth = row.usableWidth;
    fake.screenHeight = row.usableHeight;
    fake.log.clear();
    for (const auto& [box, on] : row.clicks) Check(103, box, on);
    Press(103, plat::kIdOk);
    u8 byte = row.start;
    EXPECT_EQ(ShowOptionDialog(&byte), 1);
    EXPECT_EQ(byte, row.expected);
    ASSERT_EQ(fake.log.size(), 1u);
    // The note must come right before the dialog's result in the log line.
    EXPECT_NE(fake.log[0].find(" " + row.note + " result=1"), std::string::npos) << fake.log[0];
  }
}

TEST_F(DialogsTest, CtrlOnOkAnsweredOkGivesFullScreenAtZoomOne) {
  HoldCtrl();
  for (const int zoomBox : {0, kZoom2, kZoom3}) {
    // Clearing fake.boxes lets each round check only its own message box.
    fake.boxes.clear();
    Check(103, kMusic, true);
    if (zoomBox) Check(103, zoomBox, true);
    Press(103, plat::kIdOk);
    fake.answers.push_back(plat::BoxAnswer::Ok);
    u8 byte = 0x08;
    EXPECT_EQ(ShowOptionDialog(&byte), 1);
    // Whatever zoom box was checked, the answer OK replaces the zoom with 0x10 and adds 0x04.
    EXPECT_EQ(byte, 0x1D) << zoomBox;  // music, brighter, full screen, zoom bits 0x10
    ASSERT_EQ(fake.boxes.size(), 1u);
    EXPECT_EQ(fake.boxes[0].type, 0x42);
    EXPECT_EQ(fake.boxes[0].text, kFullScreenText);
    EXPECT_EQ(fake.boxes[0].caption, "Test caption");
  }
}

TEST_F(DialogsTest, CtrlOnOkAnsweredCancelKeepsTheDialogOpen) {
  HoldCtrl();
  Check(103, kZoom3, true);
  Press(103, plat::kIdOk);
  fake.answers.push_back(plat::BoxAnswer::Cancel);
  bool openAfterCancel = false;
  // The idle callback runs while the dialog waits. On its first call it checks that the dialog
  // survived the cancelled question, then queues Cancel. Later calls return false.
  fake.onDialogIdle = [&](plat::DialogHandle dialog, int) {
    if (openAfterCancel) return false;
    openAfterCancel = plat::IsDialogOpen(dialog);
    Press(103, plat::kIdCancel);
    return true;
  };
  u8 byte = 0x03;
  // The final Cancel answers -1.
  EXPECT_EQ(ShowOptionDialog(&byte), -1);
  EXPECT_TRUE(openAfterCancel);
  // The byte keeps what the cancelled OK built.
  EXPECT_EQ(byte, 0x33);
}

TEST_F(DialogsTest, CtrlIsNotAskedAboutWhileTheGameWindowIsInactive) {
  HoldCtrl();
  // With the window inactive, the held Ctrl is ignored: the byte is unchanged and no box appears.
  g_mainWindow.state = 0;
  Press(103, plat::kIdOk);
  u8 byte = 0x23;
  EXPECT_EQ(ShowOptionDialog(&byte), 1);
  EXPECT_EQ(byte, 0x23);
  EXPECT_TRUE(fake.boxes.empty());
}

TEST_F(DialogsTest, CancelAndTheCloseBoxLeaveTheByte) {
  // Pressing Cancel and using the close box both answer -1. The byte keeps its old value despite
  // the changed boxes.
  for (const auto kind : {plat::DialogActionKind::Press, plat::DialogActionKind::Close}) {
    Check(103, kMusic, false);
    Check(103, kZoom2, true);
    Queue(103, kind, plat::kIdCancel);
    u8 byte = 0x3B;
    EXPECT_EQ(ShowOptionDialog(&byte), -1);
    EXPECT_EQ(byte, 0x3B);
  }
}

TEST_F(DialogsTest, DataSelectEnablesTheSlotsOfTheMask) {
  struct Row {
    u8 mask;
    bool enabled[3];
  };
  // Mask bits 0x80, 0x40 and 0x20 enable buttons 1013, 1001 and 1005, for slots 0, 1 and 2.
  const Row rows[] = {
      {0x20, {false, false, true}}, {0x80, {true, false, false}}, {0x60, {false, true, true}}, {0xE0, {true, true, true}}};
  for (const Row& row : rows) {
    bool seen[3] = {};
    fake.onDialogIdle = [&](plat::DialogHandle dialog, int templateId) {
      EXPECT_EQ(templateId, 108);
      seen[0] = plat::IsDialogItemEnabled(dialog, 1013);
      seen[1] = plat::IsDialogItemEnabled(dialog, 1001);
      seen[2] = plat::IsDialogItemEnabled(dialog, 1005);
      return false;
    };
    ShowDataSelectDialog(row.mask);
    for (int slot = 0; slot < 3; ++slot) EXPECT_EQ(seen[slot], row.enabled[slot]) << int(row.mask) << " " << slot;
  }
}

TEST_F(DialogsTest, DataSelectAnswersTheSlotOrMinusOne) {
  struct Row {
    u8 mask;
    int button;  // 0: nothing pressed
    int expected;
  };
  const Row rows[] = {
      {0xE0, 1013, 0}, {0xE0, 1001, 1}, {0x20, 1005, 2},
      {0x20, 1013, -1},             // disabled: nothing, then Enter on the disabled default, then the close box
      {0xE0, plat::kIdCancel, -1},  // Esc
      {0x80, 0, 0},                 // Enter takes the default button
  };
  for (const Row& row : rows) {
    // A row with no button queues nothing, so only the dialog's default reply decides the answer.
    if (row.button) Press(108, row.button);
    EXPECT_EQ(ShowDataSelectDialog(row.mask), row.expected) << int(row.mask) << " " << row.button;
  }
  fake.log.clear();
  // Mask 0 answers -1 without opening a dialog.
  EXPECT_EQ(ShowDataSelectDialog(0), -1);
  EXPECT_TRUE(fake.log.empty());  // no dialog for mask 0
}

TEST_F(DialogsTest, MessageDialogIgnoresEsc) {
  // The Esc queued first does not close the message dialog. The callback then sees it still open
  // and queues OK.
  Press(105, plat::kIdCancel);
  bool openAfterEsc = false;
  fake.onDialogIdle = [&](plat::DialogHandle dialog, int) {
    if (!openAfterEsc) {
      openAfterEsc = plat::IsDialogOpen(dialog);
      Press(105, plat::kIdOk);
      return true;
    }
    return false;
  };
  EXPECT_EQ(ShowMessageDialogF("%s %d", "LOAD", 7), 0);
  EXPECT_TRUE(openAfterEsc);
  ASSERT_EQ(fake.log.size(), 1u);
  // The logged result is 1, while ShowMessageDialogF answers 0. The format arguments are expanded
  // into control 1007.
  EXPECT_EQ(fake.log[0], "dialog 105 title=\"Test message\" 1007=\"LOAD 7\" result=1");
}

TEST_F(DialogsTest, MessageDialogTextIsCutAt319Bytes) {
  const std::string long_text(400, 'x');
  EXPECT_EQ(ShowMessageDialogF("%s", long_text.c_str()), 0);
  ASSERT_EQ(fake.log.size(), 1u);
  // The 400 characters are cut to 319 in the shown text.
  EXPECT_NE(fake.log[0].find("1007=\"" + std::string(319, 'x') + "\""), std::string::npos);
}

TEST_F(DialogsTest, MessageDialogAnswersMinusOneWhenAQuitIsPending) {
  // A quit already pending makes the call answer -1 before any dialog appears. ClearEvents removes
  // it before the second half.
  plat::PostQuit(0);
  EXPECT_EQ(ShowMessageDialogF("before"), -1);
  EXPECT_TRUE(fake.log.empty());  // not shown
  plat::ClearEvents();

  // A quit posted while the dialog is open ends it with -1, after it was shown and logged once.
  fake.onDialogIdle = [](plat::DialogHandle, int) {
    plat::PostQuit(0);
    return true;
  };
  EXPECT_EQ(ShowMessageDialogF("during"), -1);
  EXPECT_EQ(fake.log.size(), 1u);
}

TEST_F(DialogsTest, MessageDialogFromAWorkerIsShownByTheUiThread) {
  std::atomic<bool> done{false};
  int answer = -5;
  // The dialog is asked for on a worker thread while the test thread waits for events. PostQuit
  // comes after done is set, so the woken wait loop sees done and stops.
  std::thread worker([&] {
    answer = ShowMessageDialogF("SAVE");
    done = true;
    plat::PostQuit(0);  // wakes the UI thread
  });
  while (!done) plat::WaitEvent();
  worker.join();
  EXPECT_EQ(answer, 0);
  ASSERT_EQ(fake.log.size(), 1u);
  EXPECT_NE(fake.log[0].find("1007=\"SAVE\""), std::string::npos);
}

TEST_F(DialogsTest, OpenFileDialogSplitsTheFilterAndAnswersThePath) {
  TempFolder folder;
  folder.Write("k_index.dat", "i");
  folder.Write("k_save1.dat", "s");
  bool listed = false;
  fake.onDialogIdle = [&](plat::DialogHandle dialog, int templateId) {
    if (listed) return false;
    listed = true;
    EXPECT_EQ(templateId, plat::kFileDialogTemplate);
    EXPECT_EQ(plat::ListBoxCount(dialog, plat::kFileTypes), 2);
    EXPECT_EQ(plat::ListBoxText(dialog, plat::kFileTypes, 1), "saves");
    // Only the first filter's pattern is active, so the listing holds the parent entry and
    // k_index.dat but not k_save1.dat.
    EXPECT_EQ(plat::ListBoxCount(dialog, plat::kFileList), 2);  // "../" and k_index.dat
    Queue(plat::kFileDialogTemplate, plat::DialogActionKind::Text, plat::kFileName);
    fake.dialogActions.back().text = "k_index.dat";
    Press(plat::kFileDialogTemplate, plat::kIdOk);
    return true;
  };
  char path[256] = "old";
  // The filter is split into description|pattern| pairs, giving two file types. OK answers 0 with
  // the full path of the typed name.
  EXPECT_EQ(ShowOpenFileDialog("KM1 (k_index.dat)|k_index.dat|saves|k_save?.dat|", path, folder.Path().c_str(), "t"),
            0);
  EXPECT_EQ(std::string(path), folder.Path("k_index.dat"));

  Press(plat::kFileDialogTemplate, plat::kIdCancel);
  // Cancel answers -1 and empties the path buffer, which held the earlier path.
  EXPECT_EQ(ShowOpenFileDialog("x|*|", path, folder.Path().c_str(), "t"), -1);
  EXPECT_STREQ(path, "");
}

TEST_F(DialogsTest, OpenFileDialogRefusesAPathThatDoesNotFit) {
  TempFolder folder;
  // The name is long enough that the folder path plus the name cannot fit in the 256-byte buffer.
  const std::string name(std::max<int>(1, 256 - static_cast<int>(folder.Path().size())), 'n');
  folder.Write(name, "x");
  Queue(plat::kFileDialogTemplate, plat::DialogActionKind::Text, plat::kFileName);
  fake.dialogActions.back().text = name;
  Press(plat::kFileDialogTemplate, plat::kIdOk);
  char path[256];
  // The chosen file exists, but since its path does not fit, the call answers -1 and leaves the
  // buffer empty.
  EXPECT_EQ(ShowOpenFileDialog("all|*|", path, folder.Path().c_str(), "t"), -1);
  EXPECT_STREQ(path, "");
}

}  // namespace
