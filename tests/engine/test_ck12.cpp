/*
 * Tests the K12 picture loader and its validator CheckK12Image on pictures built by BuildK12. Load
 * takes a malloc'd block and its size and returns 0 or -1; on refusal it keeps the picture loaded
 * before. Frames are then read through GetFrame and palettes through Palette. A damage table
 * changes single bytes of a good picture to trigger the validator's checks, and a subclass counts
 * calls to the virtual Free.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/ck12.h"
#include "tests/engine/k12_builder.h"

namespace {

TestFrame SmallFrame() {
  // 4 x 4 with an empty first and last row and a gap in a run.
  return TestFrame{4, 4, {-1, -1, -1, -1, 1, 2, -1, 3, -1, 4, 5, -1, -1, -1, -1, -1}, 0};
}

TEST(CK12Load, TakesAWellFormedPicture) {
  CK12 image;
  // With 2 as the second argument, Palette(1) exists and Palette(2) does not; the palettes start
  // after the 8-byte header and one 4-byte offset per frame.
  const std::vector<u8> bytes = BuildK12({SmallFrame(), TestFrame{2, 2, {-1, -1, -1, -1}, 1}}, 2);
  ASSERT_EQ(image.Load(MallocCopy(bytes), static_cast<u32>(bytes.size())), 0);
  EXPECT_EQ(image.FrameCount(), 2);
  K12Frame f;
  ASSERT_TRUE(image.GetFrame(0, &f));
  EXPECT_EQ(f.width, 4);
  // top and bottom count the empty rows above and below the drawn ones, and SmallFrame has one of
  // each.
  EXPECT_EQ(f.top, 1);
  EXPECT_EQ(f.bottom, 1);
  ASSERT_TRUE(image.GetFrame(1, &f));
  EXPECT_EQ(f.top, 2);  // all rows empty
  EXPECT_EQ(f.palette, 1);
  EXPECT_FALSE(image.GetFrame(2, &f));
  EXPECT_FALSE(image.GetFrame(0x10002, &f));  // frame numbers are taken as u16
  EXPECT_TRUE(image.GetFrame(0x10001, &f));
  EXPECT_EQ(image.palettes, image.fileImage + 8 + 4 * 2);
  ASSERT_NE(image.Palette(1), nullptr);
  EXPECT_EQ(image.Palette(1)[2], 1);
  EXPECT_EQ(image.Palette(2), nullptr);
  image.Free();
  EXPECT_TRUE(image.Empty());
  EXPECT_EQ(image.size, 0u);
}

TEST(CK12Load, NoBlockChangesNothing) {
  CK12 image;
  const std::vector<u8> bytes = BuildK12({SmallFrame()});
  ASSERT_EQ(image.Load(MallocCopy(bytes), static_cast<u32>(bytes.size())), 0);
  // A null block is ignored and the loaded picture stays.
  image.Load(nullptr, 5);
  EXPECT_EQ(image.FrameCount(), 1);
}

struct Damage {
  const char* name;
  std::function<void(std::vector<u8>&)> apply;
};

TEST(CK12Load, RefusesDamagedPicturesAndKeepsTheOldOne) {
  const std::vector<u8> good = BuildK12({SmallFrame()});
  const std::size_t frame = 8 + 4 + 768;  // the one frame's offset
  // Row records start after a 16-byte frame header. With two-byte skips and counts, the 13 bytes
  // of row 1 are 2+2+2+2+2+1+2, so firstRow+2 is the first skip, firstRow+4 the first count and
  // firstRow+8 the skip of 1; the runs of 2 and 1 plus that skip fill the width of 4.
  const std::size_t firstRow = frame + 16;
  // The row record of row 1: L = 13 {skip 0, count 2, 1 2, skip 1, count 1, 3, skip 0}.
  const Damage damages[] = {
      {"shorter than the header", [](std::vector<u8>& b) { b.resize(7); }},
      {"offset table past the end", [](std::vector<u8>& b) { b[6] = 200; }},
      {"frame offset past the end", [](std::vector<u8>& b) { b[11] = 0x7F; }},
      {"frame header cut", [&](std::vector<u8>& b) { b.resize(frame + 10); }},
      {"top and bottom more than the height", [&](std::vector<u8>& b) { b[frame + 12] = 4; }},
      {"top above the height", [&](std::vector<u8>& b) { b[frame + 11] = 5; }},
      {"last row record cut", [](std::vector<u8>& b) { b.resize(b.size() - 1); }},
      {"row length past the end", [&](std::vector<u8>& b) { b[firstRow] = 60; }},
      {"row one pixel short of the width", [&](std::vector<u8>& b) { b[firstRow + 2 + 6] = 0; }},
      {"row wider than the frame", [&](std::vector<u8>& b) { b[firstRow + 2] = 1; }},
      {"run count past the row", [&](std::vector<u8>& b) { b[firstRow + 2 + 2] = 9; }},
      {"row data of one byte", [&](std::vector<u8>& b) { b[firstRow] = 1; }},
      {"width larger than the rows", [&](std::vector<u8>& b) { b[frame + 4] = 5; }},
  };
  CK12 image;
  const std::vector<u8> old = BuildK12({TestFrame{1, 1, {7}, 0}, TestFrame{1, 1, {8}, 0}, TestFrame{1, 1, {9}, 0}});
  // A three-frame picture is loaded first, so FrameCount staying at 3 shows that every refused
  // load kept it.
  ASSERT_EQ(image.Load(MallocCopy(old), static_cast<u32>(old.size())), 0);
  for (const Damage& d : damages) {
    SCOPED_TRACE(d.name);
    std::vector<u8> bytes = good;
    d.apply(bytes);
    EXPECT_FALSE(CheckK12Image(bytes.data(), static_cast<u32>(bytes.size())));
    EXPECT_EQ(image.Load(MallocCopy(bytes), static_cast<u32>(bytes.size())), -1);
    EXPECT_EQ(image.FrameCount(), 3);
  }
  // The unchanged picture passes, so each refusal above comes from its one change.
  EXPECT_TRUE(CheckK12Image(good.data(), static_cast<u32>(good.size())));
}

TEST(CK12Load, AcceptsAnEmptyFrameWhoseBottomAlsoCountsEveryRow) {
  std::vector<u8> bytes = BuildK12({TestFrame{3, 2, {-1, -1, -1, -1, -1, -1}, 0}});
  // top (2, all rows empty) plus bottom (2) is 4, twice the height; the damage table refuses such
  // a sum for a frame with drawn rows, but this empty frame passes.
  bytes[8 + 4 + 768 + 12] = 2;  // top = bottom = height
  EXPECT_TRUE(CheckK12Image(bytes.data(), static_cast<u32>(bytes.size())));
}

// Release goes through the second slot, so a class that overrides Free sees it.
class CountingImage : public CK12 {
 public:
  void Free() override {
    ++frees;
    CK12::Free();
  }
  int frees = 0;
};

TEST(CK12Load, ReleaseAndLoadFreeThroughTheVirtualSlot) {
  CountingImage image;
  const std::vector<u8> bytes = BuildK12({SmallFrame()});
  image.Load(MallocCopy(bytes), static_cast<u32>(bytes.size()));
  // Load calls Free once on this image, which had nothing loaded, and Release calls it again.
  EXPECT_EQ(image.frees, 1);
  image.Release();
  EXPECT_EQ(image.frees, 2);
  EXPECT_TRUE(image.Empty());
}

}  // namespace
