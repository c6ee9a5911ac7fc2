// The container's byte transforms: scrambling, the check value and packing.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <vector>

#include "engine/byte_buffer.h"
#include "engine/strings.h"
#include "game/state/new_game.h"
#include "game/state/save_codec.h"
#include "game/state/save_container.h"
#include "game/state/save_image.h"
#include "game/state/shop.h"
#include "state_fixture.h"

namespace {

// A fixed mt19937 seed makes the bytes repeatable; each byte keeps only the low 8 bits of a draw.
std::vector<u8> RandomBytes(std::size_t n, u32 seed) {
  std::mt19937 gen(seed);
  std::vector<u8> bytes(n);
  for (u8& b : bytes) b = static_cast<u8>(gen());
  return bytes;
}

}  // namespace

// With seed 0x10: 0x01 ^ 0x10 = 0x11, then 0x02 ^ 0x11 = 0x13, then 0x03 ^ 0x13 = 0x10.
TEST(SaveScramble, EachByteIsXoredWithTheScrambledByteBeforeIt) {
  u8 data[] = {0x01, 0x02, 0x03};
  ScrambleBytes(0x10, data, 3);
  EXPECT_EQ(data[0], 0x11);
  EXPECT_EQ(data[1], 0x13);
  EXPECT_EQ(data[2], 0x10);
}

TEST(SaveScramble, UnscrambleUndoesScrambleForAnySeedAndLength) {
  for (const int seed : {0, 1, 0x5A, 0xFF}) {
    for (const u32 n : {1u, 2u, 17u, 4096u}) {
      const std::vector<u8> original = RandomBytes(n, n + static_cast<u32>(seed));
      std::vector<u8> data = original;
      ScrambleBytes(static_cast<u8>(seed), data.data(), n);
      // A single byte scrambled with seed 0 is unchanged, so only runs longer than one byte must
      // differ.
      if (n > 1) {
        EXPECT_NE(data, original) << "seed " << seed << " length " << n;
      }
      UnscrambleBytes(static_cast<u8>(seed), data.data(), n);
      EXPECT_EQ(data, original) << "seed " << seed << " length " << n;
    }
  }
}

// A null pointer with a non-zero length and a zero-length run must both leave memory untouched.
TEST(SaveScramble, NullDataAndEmptyRunsAreLeftAlone) {
  ScrambleBytes(7, nullptr, 10);
  UnscrambleBytes(7, nullptr, 10);
  u8 byte = 0x42;
  UnscrambleBytes(7, &byte, 0);
  ScrambleBytes(7, &byte, 0);
  EXPECT_EQ(byte, 0x42);
}

// 1 + 2 + 3 + 250 = 256. An odd multiplier can be inverted modulo 2^32, so different sums give
// different checks.
TEST(SaveCheck, IsTheByteSumTimesTheOddMultiplier) {
  static_assert(kSaveCheckMultiplier % 2 == 1);
  const u8 data[] = {1, 2, 3, 250};
  EXPECT_EQ(ComputeSaveCheck(data, 4), 256u * kSaveCheckMultiplier);
  EXPECT_EQ(ComputeSaveCheck(data, 0), 0u);
}

// Changing one byte moves the sum by 1 to 255. Times an odd multiplier, that change never becomes
// 0 modulo 2^32, so all 255 values must differ from the original.
TEST(SaveCheck, AnyChangeOfOneByteChangesTheCheck) {
  std::vector<u8> data = RandomBytes(1000, 3);
  data[500] = 0;
  const u32 original = ComputeSaveCheck(data.data(), 1000);
  for (int value = 1; value < 256; ++value) {
    data[500] = static_cast<u8>(value);
    EXPECT_NE(ComputeSaveCheck(data.data(), 1000), original) << "byte value " << value;
  }
}

// A 32-byte block comes back as 32 stored bytes, copied unchanged, while the buffer itself holds
// at least 64.
TEST(SavePack, BlocksOfAtMost32BytesAreStoredAsTheyAre) {
  const std::vector<u8> data = RandomBytes(32, 4);
  ByteBuffer out;
  ASSERT_EQ(PackSaveData(32, data.data(), &out), 32);
  EXPECT_GE(out.size(), 64u);
  EXPECT_EQ(std::memcmp(out.data(), data.data(), 32), 0);
}

TEST(SavePack, LongerBlocksArePackedAndUnpackBack) {
  // Every seventh byte is set and the rest are zero, so the block must pack below its 5000 bytes.
  std::vector<u8> data(5000, 0);
  for (std::size_t i = 0; i < data.size(); i += 7) data[i] = static_cast<u8>(i);
  ByteBuffer out;
  const i64 stored = PackSaveData(static_cast<u32>(data.size()), data.data(), &out);
  ASSERT_GT(stored, 0);
  EXPECT_LT(stored, 5000);
  std::vector<u8> back(data.size());
  EXPECT_EQ(UnpackSaveData(static_cast<u32>(stored), out.data(), back.data(), static_cast<u32>(back.size())), 5000);
  EXPECT_EQ(back, data);
}

TEST(SavePack, NoSourceIsRefused) {
  ByteBuffer out;
  EXPECT_EQ(PackSaveData(100, nullptr, &out), -1);
}

TEST(SaveUnpack, NeverWritesPastItsCapacity) {
  const std::vector<u8> data(3000, 0x33);
  ByteBuffer packed;
  const i64 stored = PackSaveData(3000, data.data(), &packed);
  ASSERT_GT(stored, 0);
  // 16 guard bytes of 0xA5 follow the 2000-byte capacity. Unpacking 3000 bytes must return -1 and
  // leave every guard byte intact.
  std::vector<u8> out(2000 + 16, 0xA5);
  EXPECT_EQ(UnpackSaveData(static_cast<u32>(stored), packed.data(), out.data(), 2000), -1);
  for (std::size_t i = 2000; i < out.size(); ++i) ASSERT_EQ(out[i], 0xA5) << "byte " << i;
}

using SavePackImage = StateTest;

TEST_F(SavePackImage, ANewGamesImagePacksAsSmallAsWithTheEarlierPackerAndUnpacksBack) {
  CreateHero(Cp932("ハヤテ"), 0);
  ASSERT_EQ(RefreshShopStock(), 0);
  std::vector<u8> image(kSaveImageSize);
  BuildSaveImage(reinterpret_cast<SaveImage*>(image.data()));
  ByteBuffer out;
  const i64 stored = PackSaveData(kSaveImageSize, image.data(), &out);
  ASSERT_GT(stored, 0);
  // The earlier packer (a binary tree per first byte) stored this image in 28622 bytes.
  EXPECT_LE(stored, 28622 + 28622 / 100);
  std::vector<u8> back(kSaveImageSize);
  EXPECT_EQ(UnpackSaveData(static_cast<u32>(stored), out.data(), back.data(), kSaveImageSize), kSaveImageSize);
  EXPECT_EQ(back, image);
}
