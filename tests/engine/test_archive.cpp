/*
 * Tests the archive reader against archives that the tests build in a temporary program folder. It
 * covers path lookup inside an archive, stored and packed entries, helpers that open an archive
 * for a single call, K12 pictures read from an archive, and the refusal of damaged headers,
 * directories and entries. OpenArchive resolves a name in g_programFolder and sets the globals
 * g_archive and g_archiveName. ReadFile hands back a malloc'd block with a trailing NUL, while
 * ReadArchiveFile, ExtractArchiveFile and LoadK12FromArchive return 0 or -1. The fake platform
 * records message boxes and dialogs, so the tests also check which failures are reported and which
 * stay silent.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <random>

#include "engine/archive.h"
#include "engine/ck12.h"
#include "engine/paths.h"
#include "tests/engine/archive_builder.h"
#include "tests/engine/k12_builder.h"
#include "platform/fake/fake_platform.h"

namespace {

// Bytes from a fixed seed, so every run gets the same text; each byte is one of the seven values 0
// to 6, NUL included, so the content comparisons also cover embedded zeros.
std::string RandomText(std::size_t n, u32 seed) {
  std::mt19937 gen(seed);
  std::string s(n, '\0');
  for (char& c : s) c = static_cast<char>(gen() % 7);
  return s;
}

// The same 5000 bytes go into the archive both stored and packed, so both read paths are compared
// against one expected string.
const std::string kPackedData = RandomText(5000, 3);

// The third field is 0 for stored.bin and 1 for packed.bin. The set places Ver.txt at two depths
// and includes names whose byte after 0x83 is 0x5C, the value of the backslash separator.
std::vector<TestEntry> SampleEntries() {
  return {
      {"DATA3\\Ver.txt", "4 0", 0},
      {"DATA3\\SE00.WAV", "RIFF....WAVE", 1},
      {"DATA3\\stored.bin", kPackedData, 0},
      {"DATA3\\packed.bin", kPackedData, 1},
      {"DATA3\\empty.txt", "", 1},
      {"DATA3\\\x83\x5C.txt", "so", 0},
      {"DATA3\\Sub\\Ver.txt", "deeper version", 0},
      {"DATA3\\Sub\\deep.txt", "deep", 1},
      {"DATA3\\Sub\\Inner\\x.bin", "x", 0},
      {"DATA3\\Sub\\Later\\y.txt", "y", 1},
      {"DATA3\\\x83\x5C\\f.txt", "in a folder named so", 0},
  };
}

class ArchiveTest : public ::testing::Test {
 protected:
  // Points the program folder at the temporary folder, where each test writes the archives it
  // opens.
  void SetUp() override {
    g_programFolder = folder.path().string() + "/";
    WriteBytes(folder.path() / "data3.qz7", ArchiveBytes(BuildTestArchive(SampleEntries())));
  }
  // g_archive is global, so an archive left open by one test would otherwise carry over into the
  // next.
  void TearDown() override { CloseArchive(); }

  void WriteArchive(const std::string& name, const std::vector<u8>& bytes) { WriteBytes(folder.path() / name, bytes); }
  std::string Path(const std::string& name) const { return (folder.path() / name).string(); }

  TempFolder folder{"kestrel_archive"};
  // Records message boxes and dialogs in place of showing them; the tests read its boxes and log.
  plat::FakePlatform fake;
};

struct LookupCase {
  const char* path;
  const char* expected;  // nullptr: not found
};

TEST_F(ArchiveTest, LooksUpPathsFromTheRootFolder) {
  // Lookup ignores letter case and needs the whole name (SE00.WA and SE00.WAVX miss). It starts
  // from the root (DATA3\\deep.txt and SUB\\deep.txt miss) and finds only files, so folder paths,
  // with or without a trailing backslash, and the empty path miss. Ver.txt resolves at the depth
  // the path names, and the names holding 0x5C are found whole.
  const LookupCase cases[] = {
      {"DATA3\\Ver.txt", "4 0"},
      {"data3\\VER.TXT", "4 0"},
      {"DATA3\\SE00.WAV", "RIFF....WAVE"},
      {"DATA3\\se00.wav", "RIFF....WAVE"},
      {"DATA3\\SE00.WA", nullptr},
      {"DATA3\\SE00.WAVX", nullptr},
      {"DATA3\\sub\\DEEP.TXT", "deep"},
      {"DATA3\\Sub\\Ver.txt", "deeper version"},
      {"DATA3\\deep.txt", nullptr},
      {"SUB\\deep.txt", nullptr},
      {"DATA\\Ver.txt", nullptr},
      {"DATA33\\Ver.txt", nullptr},
      {"DATA3\\Sub\\Inner\\x.bin", "x"},
      {"DATA3\\Inner\\x.bin", nullptr},
      {"DATA3\\Sub\\Later\\y.txt", "y"},
      {"DATA3\\Sub\\Later\\x.bin", nullptr},
      {"DATA3\\Sub\\Nowhere\\x.bin", nullptr},
      {"DATA3\\\x83\x5C.txt", "so"},
      {"DATA3\\\x83\x5C\\F.TXT", "in a folder named so"},
      {"DATA3\\Sub", nullptr},
      {"DATA3\\Sub\\", nullptr},
      {"DATA3", nullptr},
      {"", nullptr},
  };
  // false is the non-quiet mode; the check at the end shows that entries not found still raise no
  // box.
  ASSERT_EQ(OpenArchive("data3.qz7", false), 0);
  for (const LookupCase& c : cases) {
    SCOPED_TRACE(c.path);
    u8* data = nullptr;
    u32 size = 0;
    const int result = g_archive.ReadFile(c.path, &data, &size);
    if (!c.expected) {
      EXPECT_EQ(result, kArchiveNotFound);
      EXPECT_EQ(g_archive.FindEntry(c.path), -1);
      continue;
    }
    ASSERT_EQ(result, kArchiveReadOk);
    EXPECT_GE(g_archive.FindEntry(c.path), 0);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(data), size), c.expected);
    EXPECT_EQ(data[size], 0);  // the NUL behind the data
    // ReadFile hands over a malloc'd block that the caller frees.
    std::free(data);
  }
  EXPECT_TRUE(fake.boxes.empty());
}

TEST_F(ArchiveTest, StoredAndPackedEntriesReadBackTheSame) {
  // Opened quietly and left open, so all three reads below use this archive.
  ASSERT_EQ(OpenArchive("data3.qz7", true), 0);
  ByteBuffer stored;
  ByteBuffer packed;
  ByteBuffer empty;
  ASSERT_EQ(ReadArchiveFile("DATA3\\stored.bin", stored, "data3.qz7"), 0);
  ASSERT_EQ(ReadArchiveFile("DATA3\\packed.bin", packed, "data3.qz7"), 0);
  ASSERT_EQ(ReadArchiveFile("DATA3\\empty.txt", empty, "data3.qz7"), 0);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(stored.data()), stored.size()), kPackedData);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(packed.data()), packed.size()), kPackedData);
  EXPECT_EQ(empty.size(), 0u);
  // Even an empty entry yields a buffer with a readable terminating NUL.
  ASSERT_NE(empty.data(), nullptr);
  EXPECT_EQ(empty.data()[0], 0);
}

TEST_F(ArchiveTest, MissingArchiveShowsTheStopBoxUnlessQuiet) {
  // Quiet mode silences the not-found box; the wrong-magic test shows that a format box still
  // appears.
  EXPECT_EQ(OpenArchive("data9.qz7", true), -1);
  EXPECT_TRUE(fake.boxes.empty());
  EXPECT_EQ(OpenArchive("data9.qz7", false), -1);
  ASSERT_EQ(fake.boxes.size(), 1u);
  EXPECT_EQ(fake.boxes[0].type, 0x20);
  EXPECT_EQ(fake.boxes[0].text,
            Path("data9.qz7") + " が見つかりません\n又はバージョンが違います\n強制的に終了します。");
  EXPECT_EQ(fake.boxes[0].caption, "Test caption");
  // A failed open leaves no archive open and no name recorded.
  EXPECT_FALSE(g_archive.IsOpen());
  EXPECT_TRUE(g_archiveName.empty());
}

TEST_F(ArchiveTest, WrongMagicIsReportedEvenWhenQuiet) {
  // The same directory, but with QZ-8 as the header magic.
  WriteArchive("bad.qz7", ArchiveBytes(BuildTestArchive(SampleEntries()), "QZ-8"));
  EXPECT_EQ(OpenArchive("bad.qz7", true), -1);
  ASSERT_EQ(fake.boxes.size(), 1u);
  EXPECT_EQ(fake.boxes[0].text, "ファイル形式が違います！");
  // The non-quiet open adds two boxes, taking the total from 1 to 3.
  EXPECT_EQ(OpenArchive("bad.qz7", false), -1);
  EXPECT_EQ(fake.boxes.size(), 3u);
  EXPECT_FALSE(g_archive.IsOpen());
}

TEST_F(ArchiveTest, ShortHeaderGivesAnEmptyDirectory) {
  // The magic is right, but the file has only six bytes, fewer than the 16-byte header that the
  // data offsets count from. It still opens, with an empty directory.
  WriteArchive("short.qz7", {'Q', 'Z', '-', '7', 1, 2});
  ASSERT_EQ(OpenArchive("short.qz7", true), 0);
  EXPECT_EQ(g_archive.FindEntry("DATA3\\Ver.txt"), -1);
}

TEST_F(ArchiveTest, ReadArchiveFileOpensAndClosesAnArchiveOnlyForItself) {
  ByteBuffer buffer;
  // With no archive open, the call opens data3.qz7 and closes it again.
  ASSERT_EQ(ReadArchiveFile("DATA3\\Ver.txt", buffer, "data3.qz7"), 0);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(buffer.data())), "4 0");
  EXPECT_FALSE(g_archive.IsOpen());

  // An archive opened under the same name in another letter case is used and left open.
  WriteArchive("DATA3.QZ7", ArchiveBytes(BuildTestArchive(SampleEntries())));
  // The upper-case copy is a separate file on a case-sensitive file system, so it was written
  // before this open. data3.qz7 below matches it apart from case, so that archive is read and
  // stays open under its own name.
  ASSERT_EQ(OpenArchive("DATA3.QZ7", false), 0);
  ASSERT_EQ(ReadArchiveFile("DATA3\\Sub\\deep.txt", buffer, "data3.qz7"), 0);
  EXPECT_TRUE(g_archive.IsOpen());
  EXPECT_EQ(g_archiveName, "DATA3.QZ7");

  // Another archive: the named one is opened for the call and closed again.
  WriteArchive("other.qz7", ArchiveBytes(BuildTestArchive({{"DATA2\\ver.txt", "4 1", 0}})));
  // After asking for other.qz7, no archive is left open, not even the DATA3.QZ7 opened before.
  ASSERT_EQ(ReadArchiveFile("DATA2\\ver.txt", buffer, "other.qz7"), 0);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(buffer.data())), "4 1");
  EXPECT_FALSE(g_archive.IsOpen());
  EXPECT_TRUE(fake.boxes.empty());
}

TEST_F(ArchiveTest, ReadArchiveFileReportsAMissingPath) {
  ByteBuffer buffer;
  EXPECT_EQ(ReadArchiveFile("DATA3\\nothing.txt", buffer, "data3.qz7"), -1);
  ASSERT_EQ(fake.boxes.size(), 1u);
  // A missing entry in an existing archive gives the load failure text, and the archive opened for
  // the call is closed again.
  EXPECT_EQ(fake.boxes[0].text, "LOADに失敗しました。 又はバージョンが違います。");
  EXPECT_FALSE(g_archive.IsOpen());
  // A missing archive file adds one more box.
  EXPECT_EQ(ReadArchiveFile("DATA3\\Ver.txt", buffer, "missing.qz7"), -1);
  EXPECT_EQ(fake.boxes.size(), 2u);
}

TEST_F(ArchiveTest, ExtractArchiveFileWritesTheFileAndChecksTheWrite) {
  const std::string out = Path("copy.bin");
  ASSERT_EQ(ExtractArchiveFile("DATA3\\packed.bin", out, "data3.qz7"), 0);
  std::ifstream in(out, std::ios::binary);
  const std::string copied((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(copied, kPackedData);
  // A target folder that does not exist makes the output fail to open.
  EXPECT_EQ(ExtractArchiveFile("DATA3\\packed.bin", Path("no/such/folder/copy.bin"), "data3.qz7"), -1);
  if (std::filesystem::exists("/dev/full")) {
    // Writes to /dev/full fail for lack of space, so this covers a write failing after a
    // successful open; it is skipped where the device is absent.
    EXPECT_EQ(ExtractArchiveFile("DATA3\\packed.bin", "/dev/full", "data3.qz7"), -1);
  }
  // Each call opened the archive for itself, so none is left open.
  EXPECT_FALSE(g_archive.IsOpen());
}

std::vector<u8> OneFramePicture(int colour) {
  TestFrame f{2, 1, {colour, colour}, 0};
  return BuildK12({f});
}

TEST_F(ArchiveTest, LoadK12FromArchiveTakesThePictureFromTheOpenArchive) {
  // Cutting one byte off the end gives a picture the K12 loader refuses.
  std::vector<u8> damaged = OneFramePicture(5);
  damaged.resize(damaged.size() - 1);
  const std::vector<u8> good = OneFramePicture(9);
  const std::vector<u8> picture(good.begin(), good.end());
  // The good picture is written with 1 and the damaged one with 0, so both kinds of entry feed the
  // loader.
  WriteArchive("pics.qz7", ArchiveBytes(BuildTestArchive({
                               {"PICS\\good.k12", std::string(picture.begin(), picture.end()), 1},
                               {"PICS\\bad.k12", std::string(damaged.begin(), damaged.end()), 0},
                           })));
  CK12 image;
  // With none open the named archive is opened for the call only.
  ASSERT_EQ(LoadK12FromArchive("PICS\\good.k12", image, "pics.qz7"), 0);
  EXPECT_FALSE(g_archive.IsOpen());
  EXPECT_EQ(image.FrameCount(), 1);

  // With some archive open the picture comes from that one, whatever name is passed.
  ASSERT_EQ(OpenArchive("pics.qz7", false), 0);
  CK12 second;
  // pics.qz7 is open, so the data3.qz7 name is ignored and the picture still comes from pics.qz7,
  // with no dialog logged.
  EXPECT_EQ(LoadK12FromArchive("PICS\\good.k12", second, "data3.qz7"), 0);
  EXPECT_TRUE(g_archive.IsOpen());
  EXPECT_TRUE(fake.log.empty());

  // A damaged picture is refused like a missing one, both with the message dialog; the old picture
  // stays.
  EXPECT_EQ(LoadK12FromArchive("PICS\\bad.k12", image, "pics.qz7"), -1);
  EXPECT_EQ(LoadK12FromArchive("PICS\\none.k12", image, "pics.qz7"), -1);
  ASSERT_EQ(fake.log.size(), 2u);
  // fake.log[1] is the entry for the missing picture; it carries the same text that
  // ReadArchiveFile shows for a missing entry.
  EXPECT_EQ(fake.log[1], "dialog 105 title=\"Test message\" 1007=\"LOADに失敗しました。 又はバージョンが違います。\" result=1");
  EXPECT_EQ(image.FrameCount(), 1);
}

// --- Damaged archives -----------------------------------------------------------------------------

std::vector<u8> FolderRec(const std::string& name, u32 filesSize, u32 subfoldersSize) {
  // A folder record is the name length, three zero bytes, the byte sizes of its file records and
  // of its subfolder records as little-endian 32-bit values, then the name: a 12-byte header. Its
  // file records follow it, then its subfolders.
  std::vector<u8> r{static_cast<u8>(name.size()), 0, 0, 0};
  PutLe32(r, filesSize);
  PutLe32(r, subfoldersSize);
  r.insert(r.end(), name.begin(), name.end());
  return r;
}

// A file record is the name length, the storage byte, two zero bytes, then size, packed size and
// data offset as little-endian 32-bit values, then the name: a 16-byte header.
std::vector<u8> FileRec(const std::string& name, u8 storage, u32 size, u32 packedSize, u32 offset) {
  std::vector<u8> r{static_cast<u8>(name.size()), storage, 0, 0};
  PutLe32(r, size);
  PutLe32(r, packedSize);
  PutLe32(r, offset);
  r.insert(r.end(), name.begin(), name.end());
  return r;
}

std::vector<u8> Concat(std::initializer_list<std::vector<u8>> parts) {
  std::vector<u8> out;
  for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

struct DamageCase {
  const char* name;
  std::vector<u8> directory;
  std::vector<u8> data;
  const char* path;
};

TEST_F(ArchiveTest, DamagedDirectoriesAndEntriesAreReadFailures) {
  // The data area starts at 16 + directory size in the offsets' own terms.
  auto at = [](const std::vector<u8>& directory, u32 k) { return 16 + static_cast<u32>(directory.size()) + k; };
  const std::vector<u8> fileA = FileRec("A", 0, 3, 0, 0);
  const u32 goodFiles = static_cast<u32>(fileA.size());
  std::vector<DamageCase> cases;
  {
    // Built twice: the first build only measures the directory, whose size does not depend on the
    // offset value, so the second can point A at the first data byte.
    std::vector<u8> d = Concat({FolderRec("R", goodFiles, 0), FileRec("A", 2, 3, 0, 0)});
    const u32 off = at(d, 0);
    d = Concat({FolderRec("R", goodFiles, 0), FileRec("A", 2, 3, 0, off)});
    cases.push_back({"storage byte 2", d, {'a', 'b', 'c'}, "R\\A"});
  }
  {
    std::vector<u8> d = Concat({FolderRec("R", goodFiles, 0), fileA});
    // FolderRec("R") takes 13 bytes, so index 13 is the first byte of the file record.
    d[13] = 200;  // the file record's name length
    cases.push_back({"file record name past the end", d, {}, "R\\A"});
  }
  // R's file extent holds 8 bytes, fewer than the 16-byte file header.
  cases.push_back({"record shorter than its header", Concat({FolderRec("R", 8, 0), std::vector<u8>(8, 1)}), {}, "R\\A"});
  cases.push_back({"folder extent past the end", Concat({FolderRec("R", 1000, 0), fileA}), {}, "R\\A"});
  // R's subfolder extent covers only S's 13-byte record, while S claims 1000 bytes of subfolders
  // beyond it.
  cases.push_back({"subfolder extent past its parent",
                   Concat({FolderRec("R", 0, 13), FolderRec("S", 0, 1000), FileRec("A", 0, 3, 0, 0)}), {}, "R\\S\\A"});
  {
    std::vector<u8> d = Concat({FolderRec("R", goodFiles, 0), fileA});
    const u32 off = at(d, 0);
    d = Concat({FolderRec("R", goodFiles, 0), FileRec("A", 0, 3, 0, off)});
    // The record claims 3 bytes, but the data area holds only 1.
    cases.push_back({"entry data past the end of the file", d, {'a'}, "R\\A"});
    d = Concat({FolderRec("R", goodFiles, 0), FileRec("A", 1, 3, 2, off)});
    cases.push_back({"packed entry decodes short", d, {0x01, 'a'}, "R\\A"});
    d = Concat({FolderRec("R", goodFiles, 0), FileRec("A", 1, 1, 3, off)});
    cases.push_back({"packed entry decodes long", d, {0x03, 'a', 'b'}, "R\\A"});
    d = Concat({FolderRec("R", goodFiles, 0), FileRec("A", 1, 4000000, 3, off)});
    cases.push_back({"packed entry claims more than a stream can hold", d, {0x03, 'a', 'b'}, "R\\A"});
  }
  for (const DamageCase& c : cases) {
    SCOPED_TRACE(c.name);
    WriteArchive("damaged.qz7", ArchiveBytes(TestArchive{c.directory, c.data}));
    // The non-quiet open succeeds: damage inside directory records only shows when the entry is
    // read.
    ASSERT_EQ(OpenArchive("damaged.qz7", false), 0);
    u8* data = nullptr;
    u32 size = 0;
    // Every case is a read failure, not a not-found, and the out pointer stays null.
    EXPECT_EQ(g_archive.ReadFile(c.path, &data, &size), kArchiveReadFailed);
    EXPECT_EQ(data, nullptr);
    ByteBuffer buffer;
    EXPECT_EQ(ReadArchiveFile(c.path, buffer, "damaged.qz7"), -1);
    // Unlike a missing entry, a read failure through ReadArchiveFile shows no box.
    EXPECT_TRUE(fake.boxes.empty());
    // Closed so that the next case opens the rewritten file afresh.
    CloseArchive();
  }
}

TEST_F(ArchiveTest, LooksUpAFileThirtyThousandFoldersDown) {
  // R holds a folder A with only a file, then a folder A with a chain of 30000 folders A and the
  // file deep.txt at its bottom: the walk tries the first A, comes back, and goes down the second
  // without a stack frame per level.
  constexpr u32 kDepth = 30000;
  const std::vector<u8> deepFile = FileRec("deep.txt", 0, 4, 0, 0);
  const std::vector<u8> decoyFile = FileRec("other.txt", 0, 4, 0, 0);
  const std::vector<u8> folderA = FolderRec("A", 0, 0);
  // FolderRec("A") is 13 bytes and the deep.txt record is 24, so the chain takes 30000 * 13 + 24 =
  // 390024 bytes.
  const u32 chainSize = kDepth * static_cast<u32>(folderA.size()) + static_cast<u32>(deepFile.size());
  const u32 decoySize = static_cast<u32>(folderA.size() + decoyFile.size());
  std::vector<u8> directory = Concat({FolderRec("R", 0, decoySize + chainSize),
                                      FolderRec("A", static_cast<u32>(decoyFile.size()), 0), decoyFile});
  for (u32 level = 0; level < kDepth; ++level) {
    const bool bottom = level + 1 == kDepth;
    // Each level's subfolder extent covers the levels below it plus the deep.txt record: level 0
    // gets 29999 * 13 + 24. The bottom level gets 0 and holds deep.txt as its own file record.
    const u32 below = (kDepth - 1 - level) * static_cast<u32>(folderA.size()) + (bottom ? 0 : static_cast<u32>(deepFile.size()));
    const std::vector<u8> record = FolderRec("A", bottom ? static_cast<u32>(deepFile.size()) : 0, below);
    directory.insert(directory.end(), record.begin(), record.end());
  }
  // Computed before deep.txt's record is appended, so that record's size is added to reach the
  // final directory size; the data area starts right after it.
  const u32 offset = 16 + static_cast<u32>(directory.size() + deepFile.size());
  const std::vector<u8> file = FileRec("deep.txt", 0, 4, 0, offset);
  directory.insert(directory.end(), file.begin(), file.end());
  WriteArchive("deep.qz7", ArchiveBytes(TestArchive{directory, {'d', 'e', 'e', 'p'}}));

  std::string path = "R\\";
  // Lower-case a against the stored A, and DEEP.TXT below, also test case-insensitive matching at
  // depth.
  for (u32 level = 0; level < kDepth; ++level) path += "a\\";
  ASSERT_EQ(OpenArchive("deep.qz7", false), 0);
  u8* data = nullptr;
  u32 size = 0;
  ASSERT_EQ(g_archive.ReadFile((path + "DEEP.TXT").c_str(), &data, &size), kArchiveReadOk);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(data), size), "deep");
  std::free(data);
  // other.txt lives only in the first A, so it is not found at the bottom, and neither is deep.txt
  // one level too deep.
  EXPECT_EQ(g_archive.FindEntry((path + "other.txt").c_str()), -1);
  EXPECT_EQ(g_archive.FindEntry((path + "a\\deep.txt").c_str()), -1);
  EXPECT_GE(g_archive.FindEntry("R\\A\\other.txt"), 0);
}

TEST_F(ArchiveTest, DamagedDirectoryStreamsAreRefusedAtOpen) {
  const TestArchive good = BuildTestArchive(SampleEntries());
  std::vector<u8> bytes = ArchiveBytes(good);
  std::vector<std::vector<u8>> damaged;
  // Each copy changes one byte in the header's size fields or cuts the file; unlike damage inside
  // records, this makes the open itself fail.
  damaged.push_back(bytes);
  damaged.back()[8] = static_cast<u8>(damaged.back()[8] + 1);  // unpacked size one more than the stream gives
  damaged.push_back(bytes);
  damaged.back()[8] = static_cast<u8>(damaged.back()[8] - 1);  // one less
  damaged.push_back(bytes);
  damaged.back()[7] = 0x7F;  // stored size beyond the file
  damaged.push_back(bytes);
  damaged.back()[11] = 0x7F;  // unpacked size no stream could give
  // 40 bytes keep the header but end inside the directory.
  damaged.push_back(std::vector<u8>(bytes.begin(), bytes.begin() + 40));  // cut inside the directory
  for (std::size_t i = 0; i < damaged.size(); ++i) {
    SCOPED_TRACE(i);
    WriteArchive("damaged.qz7", damaged[i]);
    // Opened quietly, so the refusal is seen through the result alone.
    EXPECT_EQ(OpenArchive("damaged.qz7", true), -1);
    EXPECT_FALSE(g_archive.IsOpen());
  }
}

}  // namespace
