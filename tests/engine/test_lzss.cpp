#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <thread>
#include <vector>

#include "engine/lzss.h"

namespace {

std::vector<u8> Pack(const std::vector<u8>& data) {
  std::vector<u8> out(LzssPackedBound(static_cast<u32>(data.size())) + 64, 0xCD);
  const u32 n = LzssCompress(static_cast<u32>(data.size()), data.data(), out.data());
  // Nothing is written past the bound the caller supplies.
  for (std::size_t i = LzssPackedBound(static_cast<u32>(data.size())); i < out.size(); ++i) EXPECT_EQ(out[i], 0xCD);
  out.resize(n);
  return out;
}

std::vector<u8> Unpack(const std::vector<u8>& stream, u32 size, i64* result = nullptr) {
  std::vector<u8> out(size);
  const i64 n = LzssDecompress(static_cast<u32>(stream.size()), stream.data(), out.data(), size);
  if (result) *result = n;
  return out;
}

std::vector<u8> Random(std::size_t n, u32 seed, int alphabet = 256) {
  std::mt19937 gen(seed);
  std::vector<u8> v(n);
  for (u8& b : v) b = static_cast<u8>(gen() % static_cast<u32>(alphabet));
  return v;
}

struct RoundTripCase {
  const char* name;
  std::vector<u8> data;
};

std::vector<RoundTripCase> RoundTripCases() {
  std::vector<u8> text;
  for (int i = 0; i < 300; ++i) {
    const char* line = "Data3\\ver.txt 4 0 mati_falf sel_file_fnum sel_file_fkana title_curs\n";
    text.insert(text.end(), line, line + std::char_traits<char>::length(line));
  }
  std::vector<u8> mixed = Random(5000, 7, 4);
  mixed.insert(mixed.end(), 5000, 0);
  const std::vector<u8> more = Random(3000, 8);
  mixed.insert(mixed.end(), more.begin(), more.end());
  return {
      {"one byte", {0x41}},
      {"one zero byte", {0}},
      {"run of 17", std::vector<u8>(17, 0x55)},
      {"run of 18", std::vector<u8>(18, 0x55)},
      {"run of 19", std::vector<u8>(19, 0x55)},
      {"zero run of 19", std::vector<u8>(19, 0)},
      {"long zero run", std::vector<u8>(100000, 0)},
      {"random over 8 KB", Random(9000, 1)},
      {"random 64 KB", Random(65536, 2)},
      {"small alphabet", Random(20000, 3, 3)},
      {"repeated text", text},
      {"mixed", mixed},
  };
}

TEST(Lzss, RoundTripsAndStaysWithinTheBound) {
  for (const RoundTripCase& c : RoundTripCases()) {
    SCOPED_TRACE(c.name);
    const std::vector<u8> packed = Pack(c.data);
    EXPECT_LE(packed.size(), LzssPackedBound(static_cast<u32>(c.data.size())));
    i64 result = 0;
    EXPECT_EQ(Unpack(packed, static_cast<u32>(c.data.size()), &result), c.data);
    EXPECT_EQ(result, static_cast<i64>(c.data.size()));
  }
}

TEST(Lzss, EmptyInputPacksToNothing) {
  u8 out[4] = {};
  EXPECT_EQ(LzssCompress(0, nullptr, out), 0u);
  EXPECT_EQ(LzssDecompress(0, nullptr, out, 4), 0);
}

TEST(Lzss, PacksARunAsLiteralAndOneReference) {
  // 'A' as a literal, then 18 bytes from ring position 4078 (where the 'A' went) overlapping
  // what they write.
  EXPECT_EQ(Pack(std::vector<u8>(19, 'A')), (std::vector<u8>{0x01, 'A', 0xEE, 0xFF}));
}

TEST(Lzss, LastPartialGroupHasItsFlagByteWithHighBitsClear) {
  const std::vector<u8> packed = Pack({1, 2, 3});
  EXPECT_EQ(packed, (std::vector<u8>{0x07, 1, 2, 3}));
}

struct StreamCase {
  const char* name;
  std::vector<u8> stream;
  std::vector<u8> expected;
};

TEST(Lzss, DecodesHandMadeStreams) {
  const StreamCase cases[] = {
      // position 4060, length 5: the zeroed part of the ring.
      {"reference into the zeroed ring", {0x00, 0xDC, 0xF2}, {0, 0, 0, 0, 0}},
      // 'x', 'y', then 6 bytes from 4078: x y x y x y.
      {"overlapping reference", {0x03, 'x', 'y', 0xEE, 0xF3}, {'x', 'y', 'x', 'y', 'x', 'y', 'x', 'y'}},
      {"flag byte without items", {0xFF, 1, 2, 3, 4, 5, 6, 7, 8, 0xFF}, {1, 2, 3, 4, 5, 6, 7, 8}},
      {"group cut after a literal", {0xFF, 'a', 'b'}, {'a', 'b'}},
      {"reference with one byte", {0x01, 'a', 0xEE}, {'a'}},
      // Items of two groups: 8 literals, then a reference to the first of them.
      {"second group", {0xFF, 1, 2, 3, 4, 5, 6, 7, 8, 0x00, 0xEE, 0xF0}, {1, 2, 3, 4, 5, 6, 7, 8, 1, 2, 3}},
  };
  for (const StreamCase& c : cases) {
    SCOPED_TRACE(c.name);
    i64 result = 0;
    const std::vector<u8> out = Unpack(c.stream, static_cast<u32>(c.expected.size()), &result);
    EXPECT_EQ(result, static_cast<i64>(c.expected.size()));
    EXPECT_EQ(out, c.expected);
  }
}

TEST(Lzss, RefusesToWritePastItsDestination) {
  const std::vector<u8> packed = Pack(std::vector<u8>(100, 7));
  std::vector<u8> out(120, 0xCD);
  EXPECT_EQ(LzssDecompress(static_cast<u32>(packed.size()), packed.data(), out.data(), 99), -1);
  for (std::size_t i = 99; i < out.size(); ++i) EXPECT_EQ(out[i], 0xCD);
  // A literal past the end is refused as well.
  std::fill(out.begin(), out.end(), 0xCD);
  const u8 literals[] = {0x03, 'a', 'b'};
  EXPECT_EQ(LzssDecompress(3, literals, out.data(), 1), -1);
  EXPECT_EQ(out[1], 0xCD);
}

TEST(Lzss, ShortStreamReportsWhatItWrote) {
  const std::vector<u8> data = Random(1000, 5);
  std::vector<u8> packed = Pack(data);
  packed.resize(packed.size() / 2);
  i64 result = 0;
  Unpack(packed, 1000, &result);
  EXPECT_GE(result, 0);
  EXPECT_LT(result, 1000);
}

TEST(Lzss, PacksAndUnpacksOnTwoThreadsAtOnce) {
  const std::vector<u8> a = Random(238520, 11, 16);
  const std::vector<u8> b = Random(100000, 12, 5);
  const std::vector<u8> packedA = Pack(a);
  const std::vector<u8> packedB = Pack(b);
  bool okA = true;
  bool okB = true;
  auto work = [](const std::vector<u8>& data, const std::vector<u8>& packed, bool* ok) {
    for (int i = 0; i < 4; ++i) {
      *ok = *ok && Pack(data) == packed && Unpack(packed, static_cast<u32>(data.size())) == data;
    }
  };
  std::thread t1(work, std::cref(a), std::cref(packedA), &okA);
  std::thread t2(work, std::cref(b), std::cref(packedB), &okB);
  t1.join();
  t2.join();
  EXPECT_TRUE(okA);
  EXPECT_TRUE(okB);
}

}  // namespace
