// The options file and the play time.
#include <filesystem>

#include "game/state/options_file.h"
#include "game/state/play_time.h"
#include "save_fixture.h"

using OptionsFileTest = SaveTest;

// Each row sets up k_opt.sys (or leaves it absent) and checks LoadOptions's result, g_options and
// the file afterwards. A missing or empty file yields 3 and gets that byte written back. A longer
// file yields its first byte and keeps its other bytes.
TEST_F(OptionsFileTest, ReadsTheByteOrTheDefault) {
  struct Row {
    const char* what;
    const char* content;  // nullptr: no file
    std::size_t size;
    u8 expected;
    const char* fileAfter;
  };
  const Row rows[] = {
      {"missing", nullptr, 0, 3, "\x03"},
      {"empty", "", 0, 3, "\x03"},
      {"one byte", "\x25", 1, 0x25, "\x25"},
      {"a longer file", "\x30\x01", 2, 0x30, "\x30\x01"},
  };
  for (const Row& row : rows) {
    // The file is removed first, so that a row without a file never sees the previous row's file.
    std::filesystem::remove(folder.Path("k_opt.sys"));
    if (row.content) folder.Write("k_opt.sys", std::string(row.content, row.size));
    // 0x80 is none of the expected values, so a load that left g_options untouched would fail the
    // second check.
    g_options = 0x80;
    EXPECT_EQ(LoadOptions(), row.expected) << row.what;
    EXPECT_EQ(g_options, row.expected) << row.what;
    EXPECT_EQ(folder.Read("k_opt.sys"), std::string(row.fileAfter)) << row.what;
  }
  EXPECT_TRUE(platform.boxes.empty());
}

TEST_F(OptionsFileTest, SavingSetsTheByteAndWritesIt) {
  SaveOptions(0x19);
  EXPECT_EQ(g_options, 0x19);
  EXPECT_EQ(folder.Read("k_opt.sys"), "\x19");
}

// Whole seconds: 4500 - 1000 = 3500 ms gives 3 seconds, and the anchor moves only 3000 ms to 4000,
// keeping the 500 ms remainder. Across the wrap, the unsigned difference is 4096 + 3000 = 7096 ms,
// which gives 7 seconds. The counter stops at 0xFFFFFFFF instead of wrapping.
TEST_F(OptionsFileTest, PlayTimeCountsWholeSecondsFromTheAnchor) {
  struct Row {
    const char* what;
    u32 anchor, now, secondsBefore, secondsAfter, anchorAfter;
  };
  const Row rows[] = {
      {"first update only sets the anchor", 0, 123456, 40, 40, 123456},
      {"whole seconds", 1000, 4500, 40, 43, 4000},
      {"less than a second", 5000, 5999, 40, 40, 5000},
      {"across a wrap of the clock", 0xFFFFF000u, 3000, 40, 47, 3000},
      {"saturates", 1000, 101000, 0xFFFFFFF0u, 0xFFFFFFFFu, 101000},
      {"stays saturated", 1000, 2000, 0xFFFFFFFFu, 0xFFFFFFFFu, 2000},
  };
  for (const Row& row : rows) {
    g_playTimeAnchor = row.anchor;
    platform.now = row.now;
    g_progress.playSeconds = row.secondsBefore;
    UpdatePlayTime();
    EXPECT_EQ(g_progress.playSeconds, row.secondsAfter) << row.what;
    EXPECT_EQ(g_playTimeAnchor, row.anchorAfter) << row.what;
  }
}
