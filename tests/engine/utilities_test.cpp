/*
 * Tests the engine's small utilities. The Random tests pin the first draws after a seed and show
 * that Reseed's second argument sets how many draws to skip. They also show that draws() counts
 * every draw, including one made on another thread that uses its own sequence. The ScoreList test
 * checks that the descending sort is stable and that its bounds are clamped. The rest cover the
 * data path rule, the double-byte aware directory cut and bounded copy, half-open rectangles and
 * the IP text check.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "engine/dialogs.h"
#include "engine/paths.h"
#include "engine/random.h"
#include "engine/score_list.h"
#include "engine/strings.h"

namespace {

TEST(Random, FirstValuesAfterSeedingWithOne) {
  Random r;
  r.Reseed(1, 0);
  // The values are fixed expectations for seed 1, and each Next() raises draws() by one.
  EXPECT_EQ(r.Next(), 41);
  EXPECT_EQ(r.Next(), 18467);
  EXPECT_EQ(r.Next(), 6334);
  EXPECT_EQ(r.draws(), 3u);
}

TEST(Random, ReseedRestoresThePosition) {
  Random r;
  r.Reseed(12345, 0);
  for (int i = 0; i < 10; ++i) r.Next();
  const i32 eleventh = r.Next();
  // Reseeding at position 10 skips the first ten draws, so the next value equals the eleventh
  // drawn by hand above.
  r.Reseed(12345, 10);
  EXPECT_EQ(r.Next(), eleventh);
}

TEST(Random, ModAndRange) {
  Random r;
  r.Reseed(7, 0);
  // Mod(0) answers 0 without using a draw, so the counter stays at 0.
  EXPECT_EQ(r.Mod(0), 0);
  EXPECT_EQ(r.draws(), 0u);
  for (int i = 0; i < 200; ++i) {
    // The bounds are given high first, yet every value stays within 3..5 inclusive.
    const i32 v = r.Range(5, 3);
    EXPECT_GE(v, 3);
    EXPECT_LE(v, 5);
    const i32 m = r.Mod(-4);  // a negative bound behaves as its magnitude
    EXPECT_GE(m, 0);
    EXPECT_LT(m, 4);
  }
  const u32 before = r.draws();
  // Even an empty range with equal bounds uses exactly one draw, unlike Mod(0).
  r.Range(9, 9);
  EXPECT_EQ(r.draws(), before + 1);
}

TEST(Random, WorkerThreadDrawsFromItsOwnSequence) {
  Random r;
  r.Reseed(99, 0);
  i32 workerFirst = -1;
  // The lambda captures by reference, and join() finishes before workerFirst is read.
  std::thread([&] { workerFirst = r.Next(); }).join();
  EXPECT_EQ(workerFirst, 41);  // a fresh thread starts as if seeded with 1
  // The counter includes the worker's draw, although its value came from that thread's own
  // sequence.
  EXPECT_EQ(r.draws(), 1u);
}

TEST(ScoreList, StableDescendingSort) {
  ScoreList list;
  ASSERT_EQ(list.Alloc(4), 0);
  const i32 keys[] = {3, 5, 3, -1};
  for (u32 i = 0; i < 4; ++i) list[i] = SortItem{i, keys[i]};
  // Keys 3,5,3,-1 sort to items 1,0,2,3: item 0 stays ahead of item 2 because the sort is stable
  // on their equal keys.
  list.SortDescending(0, 3);
  const std::uintptr_t order[] = {1, 0, 2, 3};
  for (u32 i = 0; i < 4; ++i) EXPECT_EQ(list[i].item, order[i]);

  list.SortDescending(2, 2);  // a single item: nothing happens
  list.SortDescending(-4, 99);  // clamped to the whole list
  for (u32 i = 0; i < 4; ++i) EXPECT_EQ(list[i].item, order[i]);
}

TEST(Paths, MakeDataPathSendsMidIntoBgm) {
  g_programFolder = "/games/k/";
  EXPECT_EQ(MakeDataPath("DATA4.QZ7"), "/games/k/DATA4.QZ7");
  // Only a lowercase ".mid" ending is moved into "bgm\\", with a backslash even after a folder
  // that ends in '/'. ".MID" and names without an extension go directly after the folder.
  EXPECT_EQ(MakeDataPath("track.mid"), "/games/k/bgm\\track.mid");
  EXPECT_EQ(MakeDataPath("track.MID"), "/games/k/track.MID");
  EXPECT_EQ(MakeDataPath("noext"), "/games/k/noext");
}

TEST(Strings, CutToDirectoryIsLeadByteAware) {
  struct Case {
    std::string in, out;
  };
  const Case cases[] = {
      {"C:\\dir\\file.dat", "C:\\dir\\"},
      {"/a/b/c", "/a/b/"},
      {"nofolder", ""},
      // "\x95\x5c" is one two-byte character whose second byte looks like a separator.
      {std::string("dir\\\x95\x5c"), "dir\\"},
      {std::string("\x95\x5c\\x"), std::string("\x95\x5c\\")},
  };
  for (const Case& c : cases) {
    std::string s = c.in;
    // CutToDirectory truncates in place after the last real separator and returns the new length.
    // A 0x5c byte that follows the 0x95 lead byte belongs to that character, so "dir\\\x95\x5c"
    // cuts to length 4.
    EXPECT_EQ(CutToDirectory(s), static_cast<int>(c.out.size()));
    EXPECT_EQ(s, c.out);
  }
}

TEST(Strings, CopyBoundedNeverSplitsACharacter) {
  char out[5];
  // A 5-byte buffer takes at most 4 characters plus the terminator, and the return value counts
  // the bytes copied.
  EXPECT_EQ(CopyBounded(out, sizeof out, "abcdef"), 4u);
  EXPECT_STREQ(out, "abcd");
  // "abc" plus the two-byte character needs 5 bytes before the terminator, so only the 3 single
  // bytes are copied.
  EXPECT_EQ(CopyBounded(out, sizeof out, "abc\x83\x41"), 3u);  // the kana would not fit whole
  EXPECT_STREQ(out, "abc");
  EXPECT_EQ(CopyBounded(out, sizeof out, ""), 0u);
  EXPECT_STREQ(out, "");
}

TEST(Strings, PointInRectIsHalfOpen) {
  // With origin 10,20 and size 5, points 10..14 and 20..24 are inside, while x = 15 falls on the
  // excluded edge.
  const Rect r{10, 20, 5, 5};
  EXPECT_TRUE(PointInRect(10, 20, r));
  EXPECT_TRUE(PointInRect(14, 24, r));
  EXPECT_FALSE(PointInRect(15, 20, r));
  EXPECT_FALSE(PointInRect(9, 20, r));
}

TEST(IpAddressText, Table) {
  struct Case {
    const char* text;
    int expected;
  };
  const Case cases[] = {
      {"1.2.3.4", 1},          {"1234567", 1},          {"127.0.0.1", 0},
      {"255.255.255.255", 0},  {"123456789012345", 0},  {"1234567890123456", 1},
      {"12.34.56.7a", 1},      {"12.34.56 7", 1},       {"", 1},
  };
  // An answer of 0 accepts the text and 1 rejects it. Letters, a space, empty text and 16 digits
  // are all rejected.
  for (const Case& c : cases) EXPECT_EQ(CheckIpAddressText(c.text), c.expected) << c.text;
}

}  // namespace
