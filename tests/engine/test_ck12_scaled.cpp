/*
 * Checks the scaled drawing members of CK12. Each case builds frames with BuildK12, loads them
 * into an image and draws them into zero-filled byte targets. The pixels are then compared with
 * values worked out by hand or with a plain DrawClipped. The last case uses seeded random sizes
 * and positions, with zero guard bytes around the target, to catch writes outside it.
 */
#include <gtest/gtest.h>

#include <random>

#include "engine/ck12.h"
#include "tests/engine/k12_builder.h"

namespace {

struct Target {
  Target(int w, int h) : width(w), height(h), pixels(static_cast<std::size_t>(w * h), 0) {}
  SurfaceDesc desc() { return SurfaceDesc{pixels.data(), 0, 0, width, height, width}; }
  u8 At(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
  int width, height;
  std::vector<u8> pixels;
};

CK12& Load(CK12& image, const std::vector<TestFrame>& frames) {
  const std::vector<u8> bytes = BuildK12(frames);
  EXPECT_EQ(image.Load(MallocCopy(bytes), static_cast<u32>(bytes.size())), 0);
  return image;
}

// Pixel i holds 1 + i, so every pixel of a small frame is distinct and none equals the zero of an
// untouched target.
TestFrame Distinct(int w, int h) {
  TestFrame f{w, h, {}, 0};
  for (int i = 0; i < w * h; ++i) f.pixels.push_back(1 + i);
  return f;
}

TEST(CK12Scaled, FactorOneDrawsTheFrameAtItsOwnSizeAndPlace) {
  CK12 image;
  TestFrame f = Distinct(5, 4);
  // Pixel 7 is (2, 1) of the 5 x 4 frame; making it -1 lets the comparison also cover how both
  // members treat a -1 pixel.
  f.pixels[7] = -1;
  Load(image, {f});
  Target scaled(12, 10);
  Target plain(12, 10);
  image.DrawScaledByFactor(1.0f, scaled.desc(), 3, 2, 0);
  image.DrawClipped(plain.desc(), plain.desc(), 3, 2, 0);
  EXPECT_EQ(scaled.pixels, plain.pixels);
}

TEST(CK12Scaled, FactorHalfIsCentredOnTheSamePlace) {
  CK12 image;
  Load(image, {Distinct(4, 4)});
  Target t(10, 10);
  image.DrawScaledByFactor(0.5f, t.desc(), 2, 3, 0);
  // Every second pixel of every second row, at (2 + 1, 3 + 1).
  std::vector<u8> expected(100, 0);
  // Indices 5, 7, 13 and 15 are source pixels (1, 1), (3, 1), (1, 3) and (3, 3), so the half-size
  // copy samples odd columns of odd rows.
  expected[4 * 10 + 3] = 1 + 5;
  expected[4 * 10 + 4] = 1 + 7;
  expected[5 * 10 + 3] = 1 + 13;
  expected[5 * 10 + 4] = 1 + 15;
  EXPECT_EQ(t.pixels, expected);
}

TEST(CK12Scaled, EnlargedOnePixelRunIsFilledAtItsEnd) {
  CK12 image;
  // Widened from 10 to 13, the lone non -1 pixel at index 4 covers column 5 in both members; only
  // DrawScaledClipped also writes column 6.
  TestFrame f{10, 1, std::vector<int>(10, -1), 0};
  f.pixels[4] = 9;
  Load(image, {f});
  Target clipped(20, 1);
  image.DrawScaledClipped(13, 1, clipped.desc(), 0, 0, 0);
  EXPECT_EQ(clipped.At(5, 0), 9);
  EXPECT_EQ(clipped.At(6, 0), 9);  // the run-end fill
  EXPECT_EQ(clipped.At(7, 0), 0);
  Target plain(20, 1);
  image.DrawScaled(13, 1, plain.desc(), 0, 0, 0);
  EXPECT_EQ(plain.At(5, 0), 9);
  EXPECT_EQ(plain.At(6, 0), 0);
}

TEST(CK12Scaled, DoublingRepeatsRowsAndColumns) {
  CK12 image;
  Load(image, {Distinct(2, 2)});
  Target t(4, 4);
  image.DrawScaledClipped(4, 4, t.desc(), 0, 0, 0);
  EXPECT_EQ(t.pixels, (std::vector<u8>{1, 1, 2, 2, 1, 1, 2, 2, 3, 3, 4, 4, 3, 3, 4, 4}));
}

TEST(CK12Scaled, NothingForSizesBelowOne) {
  CK12 image;
  Load(image, {Distinct(3, 3)});
  Target t(8, 8);
  image.DrawScaledClipped(0, 3, t.desc(), 0, 0, 0);
  image.DrawScaled(3, -1, t.desc(), 0, 0, 0);
  image.DrawScaledByFactor(0.1f, t.desc(), 0, 0, 0);
  EXPECT_EQ(t.pixels, std::vector<u8>(64, 0));
}

TEST(CK12Scaled, ClippedMembersStayInsideTheTarget) {
  // Seed 99 makes all 300 rounds repeat exactly; draw sizes up to 90 by 70 and positions from -60
  // and -50 reach far past every edge of the 40 x 30 target.
  std::mt19937 gen(99);
  constexpr int kTargetW = 40;
  constexpr int kTargetH = 30;
  constexpr int kGuardBytes = 4096;
  for (int round = 0; round < 300; ++round) {
    TestFrame f{1 + static_cast<int>(gen() % 30), 1 + static_cast<int>(gen() % 20), {}, 0};
    for (int i = 0; i < f.width * f.height; ++i) f.pixels.push_back(gen() % 3 == 0 ? -1 : 1 + static_cast<int>(gen() % 200));
    CK12 image;
    Load(image, {f});
    // 4096 zero bytes sit on each side of the target; any write outside it lands in one of them
    // and fails the round below.
    std::vector<u8> buffer(kTargetW * kTargetH + 2 * kGuardBytes, 0);
    const SurfaceDesc t{buffer.data() + kGuardBytes, 0, 0, kTargetW, kTargetH, kTargetW};
    const int w = 1 + static_cast<int>(gen() % 90);
    const int h = 1 + static_cast<int>(gen() % 70);
    const int x = static_cast<int>(gen() % 120) - 60;
    const int y = static_cast<int>(gen() % 100) - 50;
    image.DrawScaledClipped(w, h, t, x, y, 0);
    image.DrawScaledCentred(w, h, t, x, y, 0);
    image.DrawScaledByFactor(static_cast<float>(gen() % 400) / 100.0f, t, x, y, 0);
    // DrawScaled clips rows only; keep its columns inside.
    const int sw = 1 + static_cast<int>(gen() % (kTargetW - 1));
    image.DrawScaled(sw, h, t, static_cast<int>(gen() % static_cast<u32>(kTargetW - sw)), y, 0);
    for (int i = 0; i < kGuardBytes; ++i) {
      ASSERT_EQ(buffer[static_cast<std::size_t>(i)], 0) << "round " << round;
      ASSERT_EQ(buffer[buffer.size() - 1 - static_cast<std::size_t>(i)], 0) << "round " << round;
    }
  }
}

}  // namespace
