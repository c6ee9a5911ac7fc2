/*
 * Tests the file layer: OpenFile modes and the sharing rules between two open handles, reads,
 * writes and seeks, case-insensitive path resolution, copying, listing, folder creation, the
 * script-mode write log, free-disk reporting and the program folder. Each test works in a
 * TempFolder. Where the backend matters, it constructs a FakePlatform first, so retries sleep on
 * the fake's virtual clock (fake.slept) and script-mode writes land in fake.log. The mode and
 * sharing tables are parameterised, with one case per mode or pair of modes.
 */
#include "platform/files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "env_override.h"
#include "platform/fake/fake_platform.h"
#include "temp_folder.h"

namespace {

// Ten distinct bytes, so a two-byte write at the start shows plainly whether the rest of the file
// was kept or cut away.
const std::string kOld = "0123456789";

// One row of the mode table: the mode passed to OpenFile, whether the file exists beforehand, and
// whether the open succeeds.
struct ModeCase {
  int mode;
  bool exists;
  bool opens;
  std::string after;  // the file after writing "ab" at its start (modes that write), "" when absent
};

class OpenModeTest : public ::testing::TestWithParam<ModeCase> {};

TEST_P(OpenModeTest, CreatesTruncatesOrKeeps) {
  const ModeCase& c = GetParam();
  plat::FakePlatform fake;
  TempFolder dir;
  if (c.exists) dir.Write("f.bin", kOld);
  const plat::FileHandle file = plat::OpenFile(dir.Path("f.bin"), c.mode);
  ASSERT_EQ(file != plat::kNoFile, c.opens);
  if (file != plat::kNoFile) {
    // No write is tried in mode 2; its rows expect the old bytes back, or no file at all.
    if (c.mode != 2) {
      EXPECT_EQ(plat::WriteFile(file, "ab", 2), 2);
    }
    EXPECT_TRUE(plat::CloseFile(file));
  }
  EXPECT_EQ(plat::FileExists(dir.Path("f.bin")), !c.after.empty());
  if (!c.after.empty()) {
    EXPECT_EQ(dir.Read("f.bin"), c.after);
  }
  // A single open with no other handle on the file must not sleep.
  EXPECT_EQ(fake.slept, 0u);
}

// Read by row: modes 1, 3 and 6 keep the rest of an existing file (writing "ab" over "0123456789"
// gives "ab23456789") and create a missing one. Modes 4 and 5 leave just "ab" either way. Mode 2
// opens only an existing file and leaves it unchanged. Modes 0 and 7 are refused and create
// nothing.
INSTANTIATE_TEST_SUITE_P(
    Modes, OpenModeTest,
    ::testing::Values(ModeCase{1, true, true, "ab23456789"}, ModeCase{1, false, true, "ab"},
                      ModeCase{2, true, true, kOld}, ModeCase{2, false, false, ""},
                      ModeCase{3, true, true, "ab23456789"}, ModeCase{3, false, true, "ab"},
                      ModeCase{4, true, true, "ab"}, ModeCase{4, false, true, "ab"},
                      ModeCase{5, true, true, "ab"}, ModeCase{5, false, true, "ab"},
                      ModeCase{6, true, true, "ab23456789"}, ModeCase{6, false, true, "ab"},
                      ModeCase{0, true, false, kOld}, ModeCase{7, true, false, kOld},
                      ModeCase{7, false, false, ""}));

// Which second open succeeds while a first handle is open (Windows sharing rules).
struct SharingCase {
  int first;
  int second;
  bool opens;
  // Fake milliseconds slept while the second open was tried.
  std::uint64_t slept;
};

class SharingTest : public ::testing::TestWithParam<SharingCase> {};

TEST_P(SharingTest, SecondOpen) {
  const SharingCase& c = GetParam();
  plat::FakePlatform fake;
  TempFolder dir;
  dir.Write("f.bin", kOld);
  const plat::FileHandle first = plat::OpenFile(dir.Path("f.bin"), c.first);
  ASSERT_NE(first, plat::kNoFile);
  const std::string before = dir.Read("f.bin");
  const plat::FileHandle second = plat::OpenFile(dir.Path("f.bin"), c.second);
  EXPECT_EQ(second != plat::kNoFile, c.opens);
  // In the table, only a mode 2 open behind a mode 1 or 4 handle is retried, for 1000 ms of fake
  // time, before it gives up; the other refusals come at once.
  EXPECT_EQ(fake.slept, c.slept);
  if (second != plat::kNoFile) plat::CloseFile(second);
  plat::CloseFile(first);
  // A refused truncating open leaves the file alone.
  if (!c.opens) {
    EXPECT_EQ(dir.Read("f.bin"), before);
  }
}

// Mode 2 handles share with each other and mode 6 with itself; mode 3 does not share with itself,
// and in these rows nothing opens beside a mode 1 handle.
INSTANTIATE_TEST_SUITE_P(Pairs, SharingTest,
                         ::testing::Values(SharingCase{2, 2, true, 0}, SharingCase{2, 1, false, 0},
                                           SharingCase{2, 4, false, 0}, SharingCase{2, 5, false, 0},
                                           SharingCase{1, 2, false, 1000}, SharingCase{4, 2, false, 1000},
                                           SharingCase{3, 3, false, 0}, SharingCase{6, 6, true, 0},
                                           SharingCase{1, 6, false, 0}));

TEST(OpenFileTest, SharedReadSucceedsWhenTheWriterClosesWhileItWaits) {
  plat::FakePlatform fake;
  TempFolder dir;
  dir.Write("f.bin", kOld);
  plat::FileHandle writer = plat::OpenFile(dir.Path("f.bin"), 1);
  ASSERT_NE(writer, plat::kNoFile);
  int sleeps = 0;
  // The retry loop sleeps through the fake, which calls onSleep. Closing the writer during the
  // third sleep lets the next attempt succeed, after 300 ms of fake time in all.
  fake.onSleep = [&] {
    if (++sleeps == 3) {
      plat::CloseFile(writer);
      writer = plat::kNoFile;
    }
  };
  const plat::FileHandle reader = plat::OpenFile(dir.Path("f.bin"), 2);
  EXPECT_NE(reader, plat::kNoFile);
  EXPECT_EQ(fake.slept, 300u);
  plat::CloseFile(reader);
}

TEST(OpenFileTest, FolderDoesNotOpenAsAFile) {
  plat::FakePlatform fake;
  TempFolder dir;
  // Writing a file inside sub creates the sub folder as well.
  dir.Write("sub/x", "");
  EXPECT_EQ(plat::OpenFile(dir.Path("sub"), 2), plat::kNoFile);
  // FileExists answers false for a folder; IsDirectory is the test for one.
  EXPECT_FALSE(plat::FileExists(dir.Path("sub")));
  EXPECT_TRUE(plat::IsDirectory(dir.Path("sub")));
}

TEST(OpenFileTest, AFifoIsRefusedAtOnceInEveryMode) {
  // Opening a FIFO that nobody writes to would wait forever; it is refused instead, as is copying
  // from it.
  plat::FakePlatform fake;
  TempFolder dir;
  ASSERT_EQ(mkfifo(dir.Path("k_save1.dat").c_str(), 0600), 0);
  for (int mode = 1; mode <= 6; ++mode) {
    EXPECT_EQ(plat::OpenFile(dir.Path("k_save1.dat"), mode), plat::kNoFile) << "mode " << mode;
  }
  // The refused copy must also leave no target file behind.
  EXPECT_FALSE(plat::CopyFileBytes(dir.Path("k_save1.dat"), dir.Path("copy")));
  EXPECT_FALSE(plat::FileExists(dir.Path("copy")));
  EXPECT_EQ(fake.slept, 0u);
}

TEST(ReadFileTest, ShortReadAtTheEndAndZeroAfterIt) {
  plat::FakePlatform fake;
  TempFolder dir;
  dir.Write("f.bin", "abc");
  const plat::FileHandle file = plat::OpenFile(dir.Path("f.bin"), 2);
  ASSERT_NE(file, plat::kNoFile);
  char buffer[8] = {};
  // Of three bytes, two are read, a request for eight then gets the one left, and the next read
  // returns zero at the end.
  EXPECT_EQ(plat::ReadFile(file, buffer, 2), 2);
  EXPECT_EQ(plat::ReadFile(file, buffer, 8), 1);
  EXPECT_EQ(buffer[0], 'c');
  EXPECT_EQ(plat::ReadFile(file, buffer, 8), 0);
  EXPECT_EQ(plat::FileSize(file), 3);
  // From position 3, an offset of -2 leaves the position at 1, which SeekFile returns, so the next
  // byte read is 'b'.
  EXPECT_EQ(plat::SeekFile(file, -2, 2), 1);
  EXPECT_EQ(plat::ReadFile(file, buffer, 1), 1);
  EXPECT_EQ(buffer[0], 'b');
  // An origin outside the accepted values gives -1.
  EXPECT_EQ(plat::SeekFile(file, 0, 9), -1);
  EXPECT_TRUE(plat::CloseFile(file));
}

TEST(ReadFileTest, WriteOnAReadHandleFails) {
  plat::FakePlatform fake;
  TempFolder dir;
  dir.Write("f.bin", "abc");
  const plat::FileHandle file = plat::OpenFile(dir.Path("f.bin"), 2);
  EXPECT_EQ(plat::WriteFile(file, "x", 1), -1);
  plat::CloseFile(file);
  // Closing the no-file handle reports failure.
  EXPECT_FALSE(plat::CloseFile(plat::kNoFile));
}

struct ResolveCase {
  std::string asked;     // relative to the folder
  std::string resolved;  // relative to the folder
};

class ResolvePathTest : public ::testing::TestWithParam<ResolveCase> {};

// Names are created in mixed case, and each asked spelling must come back with the case found on
// disk.
TEST_P(ResolvePathTest, FindsNamesRegardlessOfCase) {
  TempFolder dir;
  dir.Write("Data/Sub/FILE.Txt", "x");
  dir.Write("Data/bgm/Track.mid", "x");
  EXPECT_EQ(plat::ResolvePath(dir.Path(GetParam().asked)), dir.Path(GetParam().resolved));
}

// Backslashes become slashes, and each existing component takes its on-disk case. From the first
// missing component on (Missing, New.bin, nothing), the asked spelling is kept, so
// data/Missing/file.txt gives Data/Missing/file.txt.
INSTANTIATE_TEST_SUITE_P(
    Names, ResolvePathTest,
    ::testing::Values(ResolveCase{"Data/Sub/FILE.Txt", "Data/Sub/FILE.Txt"},
                      ResolveCase{"data/sub/file.txt", "Data/Sub/FILE.Txt"},
                      ResolveCase{"DATA\\SUB\\file.TXT", "Data/Sub/FILE.Txt"},
                      ResolveCase{"data\\BGM\\track.MID", "Data/bgm/Track.mid"},
                      ResolveCase{"data/sub/New.bin", "Data/Sub/New.bin"},
                      ResolveCase{"data/Missing/file.txt", "Data/Missing/file.txt"},
                      ResolveCase{"nothing\\here", "nothing/here"}));

TEST(ResolvePathTest, UnresolvableRelativePathIsOnlyConverted) {
  // A relative path whose first folder does not exist only has its separators converted.
  EXPECT_EQ(plat::ResolvePath("no_such_folder_kestrel\\Sub\\x.dat"), "no_such_folder_kestrel/Sub/x.dat");
}

TEST(FilesTest, EveryPathFunctionResolvesCase) {
  plat::FakePlatform fake;
  TempFolder dir;
  dir.Write("Save/K_SAVE1.DAT", "data");
  // Backslashed lower-case spellings still find Save/K_SAVE1.DAT, for each path function in turn.
  EXPECT_TRUE(plat::FileExists(dir.Path("save\\k_save1.dat")));
  EXPECT_TRUE(plat::IsDirectory(dir.Path("SAVE")));
  const plat::FileHandle file = plat::OpenFile(dir.Path("save\\k_save1.dat"), 2);
  EXPECT_NE(file, plat::kNoFile);
  plat::CloseFile(file);
  EXPECT_TRUE(plat::CopyFileBytes(dir.Path("save/k_save1.dat"), dir.Path("save/copy.dat")));
  EXPECT_EQ(dir.Read("Save/copy.dat"), "data");
  EXPECT_TRUE(plat::RenameFile(dir.Path("SAVE/COPY.DAT"), dir.Path("save/moved.dat")));
  EXPECT_EQ(dir.Read("Save/moved.dat"), "data");
  EXPECT_TRUE(plat::RemoveFile(dir.Path("save/MOVED.dat")));
  EXPECT_FALSE(plat::FileExists(dir.Path("Save/moved.dat")));
  // The listing gives names in their on-disk case, and the copy, once moved and removed, is gone.
  EXPECT_EQ(plat::ListDirectory(dir.Path("save")), std::vector<std::string>{"K_SAVE1.DAT"});
}

TEST(FilesTest, CopyOverwritesAndAFailedCopyKeepsTheTarget) {
  TempFolder dir;
  dir.Write("a", "new bytes");
  dir.Write("b", "old");
  EXPECT_TRUE(plat::CopyFileBytes(dir.Path("a"), dir.Path("b")));
  EXPECT_EQ(dir.Read("b"), "new bytes");
  // A missing source makes the copy fail without touching the existing target, and the listing
  // shows no leftover file beside it.
  EXPECT_FALSE(plat::CopyFileBytes(dir.Path("missing"), dir.Path("b")));
  EXPECT_EQ(dir.Read("b"), "new bytes");
  EXPECT_EQ(plat::ListDirectory(dir.Path()), (std::vector<std::string>{"a", "b"}));
}

TEST(FilesTest, ListDirectorySortsAndMarksFolders) {
  TempFolder dir;
  dir.Write("b.txt", "");
  dir.Write("A/x", "");
  dir.Write("c/y", "");
  // Folders carry a trailing slash; a missing folder lists as empty rather than failing.
  EXPECT_EQ(plat::ListDirectory(dir.Path()), (std::vector<std::string>{"A/", "b.txt", "c/"}));
  EXPECT_TRUE(plat::ListDirectory(dir.Path("missing")).empty());
}

TEST(FilesTest, MakeDirectoryFailsWhenItExists) {
  TempFolder dir;
  EXPECT_TRUE(plat::MakeDirectory(dir.Path("New")));
  // The second call names the same folder in another case, resolves to New and fails because it
  // exists.
  EXPECT_FALSE(plat::MakeDirectory(dir.Path("new")));
  EXPECT_TRUE(plat::IsDirectory(dir.Path("NEW")));
}

TEST(FilesTest, WritesAreLoggedInScriptMode) {
  plat::FakePlatform fake;
  TempFolder dir;
  TempFolder other;
  // With the program folder set to dir, writes inside it are logged by their path relative to it,
  // and writes elsewhere by their full path.
  EnvOverride programDir("KESTREL_PROGRAM_DIR", dir.Path().c_str());
  dir.Write("k_save1.dat", "x");
  fake.scriptMode = true;
  // Six opens of an existing file in script mode give five lines, each with the name as found on
  // disk rather than as asked.
  for (int mode : {1, 2, 3, 4, 5, 6}) plat::CloseFile(plat::OpenFile(dir.Path("K_SAVE1.DAT"), mode));
  plat::CloseFile(plat::OpenFile(other.Path("out.bmp"), 4));
  // A failed open adds no line.
  EXPECT_EQ(plat::OpenFile(dir.Path("no/such/folder"), 4), plat::kNoFile);
  const std::string outside = "write " + other.Path("out.bmp");
  EXPECT_EQ(fake.log, (std::vector<std::string>{"write k_save1.dat", "write k_save1.dat", "write k_save1.dat",
                                                "write k_save1.dat", "write k_save1.dat", outside}));
  fake.scriptMode = false;
  plat::CloseFile(plat::OpenFile(dir.Path("k_save1.dat"), 4));
  // With script mode off, the open leaves the log at its six lines.
  EXPECT_EQ(fake.log.size(), 6u);
}

TEST(FreeDiskMegabytesTest, EnvironmentOverridesAndSaturates) {
  TempFolder dir;
  {
    // EnvOverride sets the variable for its scope, and the reported value comes from it instead of
    // from the disk.
    EnvOverride free("KESTREL_FREE_MB", "9");
    EXPECT_EQ(plat::FreeDiskMegabytes(dir.Path()), 9u);
  }
  {
    EnvOverride free("KESTREL_FREE_MB", "99999999999");
    // A value beyond 32 bits saturates at the largest uint32_t instead of wrapping.
    EXPECT_EQ(plat::FreeDiskMegabytes(dir.Path()), 0xFFFFFFFFu);
  }
  EnvOverride none("KESTREL_FREE_MB", nullptr);
  const auto space = std::filesystem::space(dir.Path());
  // Available bytes shifted right by 20 give whole mebibytes; the tolerance of 64 allows for the
  // disk changing between the two calls.
  const auto expected = static_cast<std::uint64_t>(space.available >> 20);
  const std::uint32_t got = plat::FreeDiskMegabytes(dir.Path());
  EXPECT_NEAR(static_cast<double>(got), static_cast<double>(expected), 64.0);
}

TEST(ProgramFolderTest, OverrideGetsItsSeparator) {
  {
    EnvOverride folder("KESTREL_PROGRAM_DIR", "/opt/game");
    // A trailing slash is added only when the override lacks one.
    EXPECT_EQ(plat::ProgramFolder(), "/opt/game/");
  }
  {
    EnvOverride folder("KESTREL_PROGRAM_DIR", "/opt/game/");
    EXPECT_EQ(plat::ProgramFolder(), "/opt/game/");
  }
  EnvOverride none("KESTREL_PROGRAM_DIR", nullptr);
  const std::string folder = plat::ProgramFolder();
  // Without the override, the folder is the one holding the running executable, found through
  // /proc/self/exe.
  EXPECT_EQ(folder, std::filesystem::canonical("/proc/self/exe").parent_path().string() + "/");
}

}  // namespace
