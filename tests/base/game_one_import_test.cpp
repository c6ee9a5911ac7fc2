// Importing game I's saves: when the offer is made, what the three answers do, what is copied from
// the chosen folder, and that our own files are never damaged.
#include "game/base/game_one_import.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/paths.h"
#include "platform/dialog.h"
#include "platform/fake/fake_platform.h"
#include "platform/open_file_chooser.h"
#include "tests/engine/archive_builder.h"

namespace {

namespace fs = std::filesystem;

// Each test gets a fresh temporary folder holding "game2", which the code under test uses as our
// program folder, and "game1", which stands for game I's save folder.
class ImportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(own);
    fs::create_directories(gameOne);
    // Points the code under test at our own folder, so every file it reads or writes stays inside
    // this test's temporary folder.
    g_programFolder = own.string() + "/";
  }
  // Writes in binary mode and truncates, so a later Read compares exactly the bytes written here.
  static void Write(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }
  static std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
  }
  // Counts every entry in the folder, which shows that no extra slot or leftover temporary file
  // was written.
  static int Count(const fs::path& folder) {
    int n = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder)) ++n;
    return n;
  }
  // The open-file dialog answers with this file.
  void ChooseFile(const fs::path& path) {
    // The file name is typed first and OK is pressed second, so the dialog already holds the path
    // when it is confirmed.
    platform.dialogActions.push_back({plat::kFileDialogTemplate, plat::DialogActionKind::Text, plat::kFileName, false,
                                      path.string()});
    platform.dialogActions.push_back({plat::kFileDialogTemplate, plat::DialogActionKind::Press, plat::kIdOk, false, ""});
  }

  // The folder must be declared before own and gameOne, because members are initialised in
  // declaration order and those two call folder.path().
  TempFolder folder{"kestrel_import"};
  fs::path own = folder.path() / "game2";
  fs::path gameOne = folder.path() / "game1";
  plat::FakePlatform platform;
};

// Only the index together with a slot counts as having saves: the three cases with one file or
// none report false.
TEST_F(ImportTest, OwnSavesNeedTheIndexAndOneSlot) {
  struct Case {
    bool index, slot3;
    bool has;
  };
  const Case cases[] = {{false, false, false}, {true, false, false}, {false, true, false}, {true, true, true}};
  for (const Case& c : cases) {
    // The folder is emptied before each case, so files from an earlier case cannot change the
    // result.
    fs::remove_all(own);
    fs::create_directories(own);
    if (c.index) Write(own / "k_index.dat", "index");
    if (c.slot3) Write(own / "k_save3.dat", "slot");
    EXPECT_EQ(HasOwnSaves(), c.has) << c.index << c.slot3;
  }
  // The last case leaves both files on disk, so no offer is made and no message box appears.
  EXPECT_EQ(EnsureSavesOrImportGameOne(), 0);
  EXPECT_TRUE(platform.boxes.empty());
}

TEST_F(ImportTest, TheQuestionsAnswers) {
  Write(own / "k_index.dat", "index");  // an index without slots: asked again
  struct Case {
    plat::BoxAnswer answer;
    int result;
  };
  // No returns 0 and goes on without importing, while Cancel and a closed box both return 1; each
  // answer is queued just before its own call, so every call shows one box.
  const Case cases[] = {{plat::BoxAnswer::No, 0}, {plat::BoxAnswer::Cancel, 1}, {plat::BoxAnswer::Closed, 1}};
  for (const Case& c : cases) {
    platform.answers.push_back(c.answer);
    EXPECT_EQ(EnsureSavesOrImportGameOne(), c.result);
  }
  ASSERT_EQ(platform.boxes.size(), 3u);
  EXPECT_EQ(platform.boxes[0].type, 0x43);
  EXPECT_NE(platform.boxes[0].text.find("ケストレルムーアⅠのセーブデータを選択しますか？"), std::string::npos);
  // Yes and a cancelled file dialog stay at the title.
  platform.answers.push_back(plat::BoxAnswer::Yes);
  // Yes opens the file dialog; cancelling it returns 1 and leaves our index untouched.
  platform.dialogActions.push_back({plat::kFileDialogTemplate, plat::DialogActionKind::Press, plat::kIdCancel, false, ""});
  EXPECT_EQ(EnsureSavesOrImportGameOne(), 1);
  EXPECT_EQ(Read(own / "k_index.dat"), "index");
}

// The chosen index replaces ours, and slot 2, found beside it, is copied too; a count of 2 shows
// that nothing else was written.
TEST_F(ImportTest, TheIndexAndTheSlotsFoundBesideItAreCopied) {
  Write(own / "k_index.dat", "old index");
  Write(gameOne / "k_index.dat", "game one index");
  Write(gameOne / "k_save2.dat", "slot two");
  platform.answers.push_back(plat::BoxAnswer::Yes);
  ChooseFile(gameOne / "k_index.dat");
  EXPECT_EQ(EnsureSavesOrImportGameOne(), 0);
  EXPECT_EQ(Read(own / "k_index.dat"), "game one index");
  EXPECT_EQ(Read(own / "k_save2.dat"), "slot two");
  EXPECT_EQ(Count(own), 2);  // no other slot, no temporary file left
  EXPECT_EQ(platform.boxes.size(), 1u);
}

// The index is copied before the slots are looked for, so a folder without slots still leaves game
// I's index in place while the call returns 1 with a failure box.
TEST_F(ImportTest, AFolderWithoutSlotsFailsAndKeepsTheCopiedIndex) {
  Write(gameOne / "k_index.dat", "game one index");
  EXPECT_EQ(ImportGameOneSaves((gameOne / "k_index.dat").string()), 1);
  ASSERT_EQ(platform.boxes.size(), 1u);
  EXPECT_EQ(platform.boxes[0].type, 0x80);
  EXPECT_EQ(platform.boxes[0].text, "ファイルのコピーに失敗しました");
  EXPECT_EQ(Read(own / "k_index.dat"), "game one index");
}

// When the chosen index does not exist, nothing is copied, not even the slot that sits beside it.
TEST_F(ImportTest, AMissingChosenIndexCopiesNothing) {
  Write(own / "k_index.dat", "index");
  Write(gameOne / "k_save1.dat", "slot one");
  EXPECT_EQ(ImportGameOneSaves((gameOne / "k_index.dat").string()), 1);
  EXPECT_EQ(Read(own / "k_index.dat"), "index");
  EXPECT_FALSE(fs::exists(own / "k_save1.dat"));
}

// Choosing our own index returns 0 and changes nothing; through links, the linked index and slot 1
// resolve to our files and are skipped, while the real slot 2 is copied.
TEST_F(ImportTest, OurOwnFilesChosenAreLeftAsTheyAre) {
  Write(own / "k_index.dat", "our index");
  Write(own / "k_save1.dat", "our slot");
  // Chosen directly, and through a link from another folder.
  EXPECT_EQ(ImportGameOneSaves((own / "k_index.dat").string()), 0);
  fs::create_symlink(own / "k_index.dat", gameOne / "k_index.dat");
  fs::create_symlink(own / "k_save1.dat", gameOne / "k_save1.dat");
  Write(gameOne / "k_save2.dat", "game one slot");
  EXPECT_EQ(ImportGameOneSaves((gameOne / "k_index.dat").string()), 0);
  EXPECT_EQ(Read(own / "k_index.dat"), "our index");
  EXPECT_EQ(Read(own / "k_save1.dat"), "our slot");
  EXPECT_EQ(Read(own / "k_save2.dat"), "game one slot");
  // Our index stays a regular file and is not replaced by the link that was chosen.
  EXPECT_FALSE(fs::is_symlink(own / "k_index.dat"));
  EXPECT_EQ(Count(own), 3);
  EXPECT_TRUE(platform.boxes.empty());
}

}  // namespace
