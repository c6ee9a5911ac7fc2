// The clipped blitters against a plain per-pixel reference on random frames, positions and clip
// rectangles (negative positions included).
#include <gtest/gtest.h>

#include <random>

#include "engine/ck12.h"
#include "tests/engine/k12_builder.h"

namespace {

// The target surface is 64 x 48. kGuard bytes sit before and after it in every buffer, so a write
// outside the surface changes a guard byte and fails the whole-buffer comparison.
constexpr int kW = 64;
constexpr int kH = 48;
constexpr int kGuard = 256;

// Copy draws the frame pixel, Remap and Wave draw table[pixel], Checker draws only where frame
// column plus row is odd, and RemapUnder replaces the target pixel d with table[d] under each
// opaque frame pixel.
enum class Rule { Copy, Remap, Checker, RemapUnder, Wave };

// One round's inputs, shared by all rules; shifts has one entry per frame row, indexed from the
// first non-empty row, and background includes the guards.
struct Scene {
  TestFrame frame;
  int top = 0;
  std::vector<u8> table;
  std::vector<i16> shifts;
  std::vector<u8> background;
};

// Width 1 to 40 and height 1 to 30, with up to 3 empty rows at the top and 2 at the bottom. Any
// other row is empty with a chance of 1 in 8, and each remaining pixel is transparent (-1) with a
// chance of 2 in 5.
TestFrame RandomFrame(std::mt19937& gen) {
  TestFrame f;
  f.width = 1 + static_cast<int>(gen() % 40);
  f.height = 1 + static_cast<int>(gen() % 30);
  const int emptyTop = static_cast<int>(gen() % 4);
  const int emptyBottom = static_cast<int>(gen() % 3);
  for (int r = 0; r < f.height; ++r) {
    const bool emptyRow = r < emptyTop || r >= f.height - emptyBottom || gen() % 8 == 0;
    for (int c = 0; c < f.width; ++c) {
      f.pixels.push_back(emptyRow || gen() % 5 < 2 ? -1 : static_cast<int>(gen() % 256));
    }
  }
  return f;
}

// Number of empty rows above the first drawn row, equal to the height for an empty frame.
int TopOf(const TestFrame& f) {
  int top = 0;
  while (top < f.height && TestRowEmpty(f, top)) ++top;
  return top;
}

// What the blitter should leave in the target.
std::vector<u8> Reference(const Scene& s, Rule rule, const SurfaceDesc& clip, int x, int y) {
  // Starts from the untouched background, guards included, and writes only opaque pixels inside
  // the clip, so everything else must stay as it was.
  std::vector<u8> out = s.background;
  for (int r = 0; r < s.frame.height; ++r) {
    for (int c = 0; c < s.frame.width; ++c) {
      const int p = s.frame.At(c, r);
      if (p < 0) continue;
      // Wave moves each row sideways by its shift before clipping; the index r - top is never
      // negative, because rows above top have no opaque pixels.
      const int tx = x + c + (rule == Rule::Wave ? s.shifts[static_cast<std::size_t>(r - s.top)] : 0);
      const int ty = y + r;
      if (tx < clip.x || tx >= clip.x + clip.width || ty < clip.y || ty >= clip.y + clip.height) continue;
      // kGuard skips the leading guard, matching the surface pointer that Blit passes.
      u8& d = out[static_cast<std::size_t>(kGuard + ty * kW + tx)];
      switch (rule) {
        case Rule::Copy: d = static_cast<u8>(p); break;
        case Rule::Remap:
        case Rule::Wave: d = s.table[static_cast<std::size_t>(p)]; break;
        case Rule::Checker:
          if ((c + r) & 1) d = static_cast<u8>(p);
          break;
        case Rule::RemapUnder: d = s.table[d]; break;
      }
    }
  }
  return out;
}

void Blit(const CK12& image, const Scene& s, Rule rule, std::vector<u8>& buffer, const SurfaceDesc& clip, int x, int y) {
  // The surface starts after the first guard, and its pitch kW matches the reference's row step.
  const SurfaceDesc target{buffer.data() + kGuard, 0, 0, kW, kH, kW};
  switch (rule) {
    case Rule::Copy: image.DrawClipped(target, clip, x, y, 0); break;
    case Rule::Remap: image.DrawRemapped(target, clip, x, y, 0, s.table.data()); break;
    case Rule::Checker: image.DrawChecker(target, clip, x, y, 0); break;
    case Rule::RemapUnder: image.RemapUnder(target, clip, x, y, 0, s.table.data()); break;
    case Rule::Wave: image.DrawWave(target, clip, x, y, 0, s.table.data(), s.shifts.data()); break;
  }
}

TEST(CK12Blit, ClippedMembersMatchTheReference) {
  std::mt19937 gen(20240611);
  const Rule rules[] = {Rule::Copy, Rule::Remap, Rule::Checker, Rule::RemapUnder, Rule::Wave};
  for (int round = 0; round < 400; ++round) {
    Scene s;
    s.frame = RandomFrame(gen);
    s.top = TopOf(s.frame);
    for (int i = 0; i < 256; ++i) s.table.push_back(static_cast<u8>(gen()));
    for (int i = 0; i < s.frame.height; ++i) s.shifts.push_back(static_cast<i16>(static_cast<int>(gen() % 21) - 10));
    for (int i = 0; i < kW * kH + 2 * kGuard; ++i) s.background.push_back(static_cast<u8>(gen()));
    const std::vector<u8> bytes = BuildK12({s.frame});
    CK12 image;
    ASSERT_EQ(image.Load(MallocCopy(bytes), static_cast<u32>(bytes.size())), 0);

    SurfaceDesc clip;
    clip.x = static_cast<i32>(gen() % kW);
    clip.y = static_cast<i32>(gen() % kH);
    // clip.width is 0 to kW - clip.x, so the clip stays inside the surface and may be empty.
    clip.width = static_cast<i32>(gen() % static_cast<u32>(kW - clip.x + 1));
    clip.height = static_cast<i32>(gen() % static_cast<u32>(kH - clip.y + 1));
    // Every fourth round clips to the whole surface.
    if (round % 4 == 0) clip = SurfaceDesc{nullptr, 0, 0, kW, kH, 0};
    // x runs from -45 to 78 and y from -32 to 55, so frames of up to 40 x 30 hang off each edge or
    // miss the surface.
    const int x = static_cast<int>(gen() % (kW + 60)) - 45;
    const int y = static_cast<int>(gen() % (kH + 40)) - 32;
    for (Rule rule : rules) {
      SCOPED_TRACE(testing::Message() << "round " << round << " rule " << static_cast<int>(rule) << " at " << x
                                      << "," << y << " clip " << clip.x << "," << clip.y << " " << clip.width << "x"
                                      << clip.height);
      // Each rule draws on a fresh copy of the same background.
      std::vector<u8> buffer = s.background;
      Blit(image, s, rule, buffer, clip, x, y);
      ASSERT_EQ(buffer, Reference(s, rule, clip, x, y));
    }
  }
}

TEST(CK12Blit, UnclippedDrawMatchesTheReferenceInsideTheTarget) {
  std::mt19937 gen(7);
  for (int round = 0; round < 100; ++round) {
    Scene s;
    s.frame = RandomFrame(gen);
    for (int i = 0; i < kW * kH + 2 * kGuard; ++i) s.background.push_back(static_cast<u8>(gen()));
    const std::vector<u8> bytes = BuildK12({s.frame});
    CK12 image;
    ASSERT_EQ(image.Load(MallocCopy(bytes), static_cast<u32>(bytes.size())), 0);
    // Draw does not clip, so x and y keep the whole frame inside the surface.
    const int x = static_cast<int>(gen() % static_cast<u32>(kW - s.frame.width + 1));
    const int y = static_cast<int>(gen() % static_cast<u32>(kH - s.frame.height + 1));
    std::vector<u8> buffer = s.background;
    image.Draw(SurfaceDesc{buffer.data() + kGuard, 0, 0, kW, kH, kW}, x, y, 0);
    // A full-surface clip makes the reference the expected result of plain Draw.
    ASSERT_EQ(buffer, Reference(s, Rule::Copy, SurfaceDesc{nullptr, 0, 0, kW, kH, 0}, x, y));
  }
}

TestFrame Ramp(int w, int h) {
  TestFrame f{w, h, {}, 0};
  for (int r = 0; r < h; ++r) {
    for (int c = 0; c < w; ++c) f.pixels.push_back(1 + c + 16 * r);
  }
  return f;
}

// Row n holds one run of n pixels after a short gap, so that the run copies meet every length up to
// beyond their widest moves, cut by clips at both ends as well as whole.
TEST(CK12Blit, RunsOfEveryLengthMatchThePixels) {
  constexpr int kRuns = 140;
  constexpr int kWide = 160;
  TestFrame f{kWide, kRuns, std::vector<int>(kWide * kRuns, -1), 0};
  // Row n-1 holds n pixels from column n % 7; the widest reaches 6 + 140 = 146 < 160, so no run is
  // cut by the frame, and every value is opaque.
  for (int n = 1; n <= kRuns; ++n) {
    const int gap = n % 7;
    for (int c = 0; c < n && gap + c < kWide; ++c) f.pixels[static_cast<std::size_t>((n - 1) * kWide + gap + c)] = (n * 3 + c) % 256;
  }
  const std::vector<u8> bytes = BuildK12({f});
  CK12 image;
  ASSERT_EQ(image.Load(MallocCopy(bytes), static_cast<u32>(bytes.size())), 0);
  u8 table[256];
  // A reversing table, so remapped pixels mostly differ from copied ones.
  for (int i = 0; i < 256; ++i) table[i] = static_cast<u8>(255 - i);
  // Full width; columns 13 to 73 with rows 5 to 124; then columns 40 to 139, cutting runs at both
  // ends.
  const SurfaceDesc clips[] = {{nullptr, 0, 0, kWide, kRuns, 0}, {nullptr, 13, 5, 61, 120, 0}, {nullptr, 40, 0, 100, kRuns, 0}};
  for (const SurfaceDesc& clip : clips) {
    for (const bool remapped : {false, true}) {
      SCOPED_TRACE(testing::Message() << "clip " << clip.x << "," << clip.width << (remapped ? " remapped" : ""));
      // Filled with 1, so want is 1 outside the clip and wherever the frame is transparent.
      std::vector<u8> screen(kWide * kRuns, 1);
      const SurfaceDesc target{screen.data(), 0, 0, kWide, kRuns, kWide};
      if (remapped) {
        image.DrawRemapped(target, clip, 0, 0, 0, table);
      } else {
        image.DrawClipped(target, clip, 0, 0, 0);
      }
      for (int r = 0; r < kRuns; ++r) {
        for (int c = 0; c < kWide; ++c) {
          const int p = f.At(c, r);
          const bool inside = c >= clip.x && c < clip.x + clip.width && r >= clip.y && r < clip.y + clip.height;
          const int want = p < 0 || !inside ? 1 : remapped ? table[p] : p;
          ASSERT_EQ(screen[static_cast<std::size_t>(r * kWide + c)], want) << "row " << r << " column " << c;
        }
      }
    }
  }
}

// A picture loaded over another draws with its own runs; a refused one leaves the old picture whole.
TEST(CK12Blit, ALoadReplacesTheRunsAndARefusedLoadKeepsThem) {
  CK12 image;
  const std::vector<u8> first = BuildK12({Ramp(6, 3)});
  // Its rows are . 9 . and 8 . 7, so only three pixels of the 6 x 3 screen change, where the first
  // picture's ramp would fill all 18.
  const std::vector<u8> second = BuildK12({TestFrame{3, 2, {-1, 9, -1, 8, -1, 7}, 0}});
  ASSERT_EQ(image.Load(MallocCopy(first), static_cast<u32>(first.size())), 0);
  ASSERT_EQ(image.Load(MallocCopy(second), static_cast<u32>(second.size())), 0);
  std::vector<u8> bad = first;
  bad.resize(bad.size() - 1);
  // The first picture cut by one byte is refused, and the 3 x 2 picture stays.
  EXPECT_EQ(image.Load(MallocCopy(bad), static_cast<u32>(bad.size())), -1);
  std::vector<u8> screen(6 * 3, 0);
  const SurfaceDesc t{screen.data(), 0, 0, 6, 3, 6};
  image.DrawClipped(t, t, 0, 0, 0);
  EXPECT_EQ(screen, (std::vector<u8>{0, 9, 0, 0, 0, 0, 8, 0, 7, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
}

TEST(CK12Blit, FrameLeftOfTheScreenShowsItsRightColumns) {
  CK12 image;
  const std::vector<u8> bytes = BuildK12({Ramp(8, 1)});
  image.Load(MallocCopy(bytes), static_cast<u32>(bytes.size()));
  std::vector<u8> screen(16, 0);
  const SurfaceDesc t{screen.data(), 0, 0, 16, 1, 16};
  // At x = -5, frame columns 5 to 7, with values 6 to 8, land in screen columns 0 to 2, and column
  // 3 stays 0.
  image.DrawClipped(t, t, -5, 0, 0);
  EXPECT_EQ(std::vector<u8>(screen.begin(), screen.begin() + 4), (std::vector<u8>{6, 7, 8, 0}));
}

TEST(CK12Blit, CheckerPatternFollowsTheFrame) {
  CK12 image;
  const std::vector<u8> bytes = BuildK12({Ramp(4, 2)});
  image.Load(MallocCopy(bytes), static_cast<u32>(bytes.size()));
  std::vector<u8> a(2 * 8, 0);
  std::vector<u8> b(2 * 8, 0);
  const SurfaceDesc ta{a.data(), 0, 0, 8, 2, 8};
  const SurfaceDesc tb{b.data(), 0, 0, 8, 2, 8};
  image.DrawChecker(ta, ta, 2, 0, 0);
  // Moving the frame one column right moves the drawn pattern with it: a[c] equals b[c + 1], so
  // the checker parity follows frame coordinates, not screen ones.
  image.DrawChecker(tb, tb, 3, 0, 0);
  EXPECT_EQ(a[2], 0);  // the top-left pixel is never drawn
  EXPECT_EQ(a[3], 2);
  for (int r = 0; r < 2; ++r) {
    for (int c = 0; c < 7; ++c) EXPECT_EQ(a[static_cast<std::size_t>(r * 8 + c)], b[static_cast<std::size_t>(r * 8 + c + 1)]);
  }
}

TEST(CK12Blit, FrameNumbersBeyondTheCountDrawNothing) {
  CK12 image;
  const std::vector<u8> bytes = BuildK12({Ramp(2, 2)});
  image.Load(MallocCopy(bytes), static_cast<u32>(bytes.size()));
  std::vector<u8> screen(16, 0);
  const SurfaceDesc t{screen.data(), 0, 0, 4, 4, 4};
  // The picture has one frame, so frame numbers 1 and 5 draw nothing through any of the three
  // calls, and neither does an image with nothing loaded.
  image.DrawClipped(t, t, 0, 0, 1);
  image.Draw(t, 0, 0, 5);
  image.DrawScaledClipped(4, 4, t, 0, 0, 1);
  EXPECT_EQ(screen, std::vector<u8>(16, 0));
  CK12 empty;
  empty.DrawClipped(t, t, 0, 0, 0);
  EXPECT_EQ(screen, std::vector<u8>(16, 0));
}

}  // namespace
