// The open-file chooser on the fake platform.
#include "platform/open_file_chooser.h"

#include <gtest/gtest.h>

#include "env_override.h"
#include "platform/dialog.h"
#include "platform/fake/fake_platform.h"
#include "platform/text.h"
#include "temp_folder.h"

namespace {

// Patterns match whatever the letter case: * stands for any run, even an empty one, and ? for
// exactly one character. Several patterns may be joined by semicolons, and an empty pattern list
// matches nothing.
TEST(FilePatternsTest, MatchRegardlessOfLetterCase) {
  struct Row {
    const char* name;
    const char* patterns;
    bool matches;
  };
  const Row rows[] = {
      {"k_index.dat", "k_index.dat", true},   {"K_INDEX.DAT", "k_index.dat", true},
      {"k_index.dat2", "k_index.dat", false}, {"save.dat", "*.dat", true},
      {"save.da", "*.dat", false},            {"k_save1.dat", "k_save?.dat", true},
      {"k_save12.dat", "k_save?.dat", false}, {"a.txt", "*.dat; *.txt", true},
      {"a.txt", "", false},                   {"anything", "*", true},
      {"abcabd", "*ab*d", true},              {"", "*", true},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(plat::MatchesFilePatterns(row.name, row.patterns), row.matches) << row.name << " " << row.patterns;
  }
}

class ChooserTest : public ::testing::Test {
 protected:
  // The start folder holds a file the first filter matches, one it does not, a subfolder, and a
  // hidden folder that the listing leaves out.
  ChooserTest() {
    folder.Write("k_index.dat", "index");
    folder.Write("notes.txt", "notes");
    folder.Write("sub/k_index.dat", "other index");
    folder.Write(".hidden/k_index.dat", "hidden");
  }

  // Queues one scripted action for the file dialog template; the fake hands actions to the chooser
  // in queue order.
  void Queue(plat::DialogActionKind kind, int control, const std::string& text = "") {
    plat::DialogAction action;
    action.templateId = plat::kFileDialogTemplate;
    action.kind = kind;
    action.control = control;
    action.text = text;
    fake.dialogActions.push_back(action);
  }

  std::string Choose(const std::string& start) {
    // Two filters: the first, under a converted name, matches only k_index.dat and is the one in
    // force when the chooser opens.
    return plat::ChooseFileToOpen({{plat::Utf8ToCp932("索引"), "k_index.dat"}, {"all", "*"}}, start,
                                  plat::Utf8ToCp932("選んで下さい"));
  }

  TempFolder folder;
  plat::FakePlatform fake;
};

TEST_F(ChooserTest, ListsFoldersAndTheFilesOfTheFilter) {
  std::vector<std::string> lines;
  fake.onDialogIdle = [&](plat::DialogHandle dialog, int) {
    // The file list is read on the idle call: the parent and the folders come first with a
    // trailing slash, then the files the first filter lets through.
    for (int i = 0; i < plat::ListBoxCount(dialog, plat::kFileList); ++i) {
      lines.push_back(plat::ListBoxText(dialog, plat::kFileList, i));
    }
    EXPECT_EQ(plat::ListBoxCount(dialog, plat::kFileTypes), 2);
    EXPECT_EQ(plat::ListBoxText(dialog, plat::kFileTypes, 0), plat::Utf8ToCp932("索引"));
    return false;  // then Enter with no name does nothing, and the close box cancels
  };
  EXPECT_EQ(Choose(folder.Path()), "");
  // notes.txt is filtered out, and .hidden is not listed.
  EXPECT_EQ(lines, (std::vector<std::string>{"../", "sub/", "k_index.dat"}));
}

TEST_F(ChooserTest, TypedNamesEnterFoldersAndTakeOnlyExistingFiles) {
  // Typing a folder name and pressing OK moves into that folder rather than returning it.
  Queue(plat::DialogActionKind::Text, plat::kFileName, "sub");
  Queue(plat::DialogActionKind::Press, plat::kIdOk);
  Queue(plat::DialogActionKind::Text, plat::kFileName, "missing.dat");
  Queue(plat::DialogActionKind::Press, plat::kIdOk);  // a warning, and the chooser stays
  Queue(plat::DialogActionKind::Text, plat::kFileName, "k_index.dat");
  Queue(plat::DialogActionKind::Press, plat::kIdOk);
  EXPECT_EQ(Choose(folder.Path()), folder.Path("sub/k_index.dat"));
  ASSERT_EQ(fake.boxes.size(), 1u);
  // The warning box quotes the typed name above its message.
  EXPECT_EQ(fake.boxes[0].text, "missing.dat\nファイルが見つかりません。");
  // The whole run writes a single log line, which must contain the sub folder path in quotes.
  ASSERT_EQ(fake.log.size(), 1u);
  EXPECT_NE(fake.log[0].find("1088=\"" + folder.Path("sub/") + "\""), std::string::npos) << fake.log[0];
}

TEST_F(ChooserTest, AFullPathIsTakenAndTheCloseBoxCancels) {
  // A typed full path to an existing file is returned as it stands.
  Queue(plat::DialogActionKind::Text, plat::kFileName, folder.Path("notes.txt"));
  Queue(plat::DialogActionKind::Press, plat::kIdOk);
  EXPECT_EQ(Choose(folder.Path()), folder.Path("notes.txt"));
  // A Close action ends the chooser with an empty result.
  Queue(plat::DialogActionKind::Close, 0);
  EXPECT_EQ(Choose(folder.Path()), "");
}

TEST_F(ChooserTest, StartsInTheProgramFolderWhenTheFolderIsNone) {
  EnvOverride programFolder("KESTREL_PROGRAM_DIR", folder.Path("sub/").c_str());
  Queue(plat::DialogActionKind::Text, plat::kFileName, "k_index.dat");
  Queue(plat::DialogActionKind::Press, plat::kIdOk);
  // The start folder does not exist, so the chooser opens in the program folder, here sub/, and
  // the bare name resolves there.
  EXPECT_EQ(Choose(folder.Path("no such folder")), folder.Path("sub/k_index.dat"));
}

}  // namespace
