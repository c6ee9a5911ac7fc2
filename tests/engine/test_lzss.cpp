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

std::vector<u8> RandomBytes(std::size_t n, u32 seed, int alphabet = 256) {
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
  std::vector<u8> mixed = RandomBytes(5000, 7, 4);
  mixed.insert(mixed.end(), 5000, 0);
  const std::vector<u8> more = RandomBytes(3000, 8);
  mixed.insert(mixed.end(), more.begin(), more.end());
  return {
      {"one byte", {0x41}},
      {"one zero byte", {0}},
      {"run of 17", std::vector<u8>(17, 0x55)},
      {"run of 18", std::vector<u8>(18, 0x55)},
      {"run of 19", std::vector<u8>(19, 0x55)},
      {"zero run of 19", std::vector<u8>(19, 0)},
      {"long zero run", std::vector<u8>(100000, 0)},
      {"random over 8 KB", RandomBytes(9000, 1)},
      {"random 64 KB", RandomBytes(65536, 2)},
      {"small alphabet", RandomBytes(20000, 3, 3)},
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

// Inputs of many kinds with the packed size the earlier packer (a binary tree per first byte,
// greedy longest matches) gave each: every one unpacks to itself and packs no more than 1 % larger.
struct RatioCase {
  const char* name;
  std::vector<u8> data;
  u32 earlierSize;
};

std::vector<u8> Runs(std::size_t n, u32 seed) {
  std::mt19937 gen(seed);
  std::vector<u8> v;
  while (v.size() < n) v.insert(v.end(), 1 + gen() % 300, static_cast<u8>(gen()));
  v.resize(n);
  return v;
}

std::vector<u8> Words(std::size_t n, u32 seed) {
  static const char* const kWords[] = {"the ", "sword ", "of ", "Kestrel ", "HP ", "level ", "gold ", "turn ",
                                       "\x83\x4E ", "\x8C\x95 ", "armoury ", "rival ", "\n"};
  std::mt19937 gen(seed);
  std::vector<u8> v;
  while (v.size() < n) {
    const char* word = kWords[gen() % (sizeof kWords / sizeof kWords[0])];
    v.insert(v.end(), word, word + std::char_traits<char>::length(word));
  }
  v.resize(n);
  return v;
}

// Fixed-size records as the saves hold them: a two-byte-character name, small numbers, zeros.
std::vector<u8> Records(std::size_t count, std::size_t size, u32 seed) {
  std::mt19937 gen(seed);
  std::vector<u8> v(count * size, 0);
  for (std::size_t r = 0; r < count; ++r) {
    u8* record = &v[r * size];
    for (int i = 0; i < 8; i += 2) {
      record[i] = static_cast<u8>(0x82 + gen() % 2);
      record[i + 1] = static_cast<u8>(0x9F + gen() % 80);
    }
    for (std::size_t i = 20; i < 60 && i < size; ++i) record[i] = static_cast<u8>(gen() % 100);
    record[size - 4] = static_cast<u8>(r);
  }
  return v;
}

// Four fixed bytes and a random fifth, over and over: many short matches in long chains.
std::vector<u8> FourAndOne(std::size_t n, u32 seed) {
  std::mt19937 gen(seed);
  std::vector<u8> v;
  while (v.size() < n) {
    v.insert(v.end(), {'A', 'B', 'C', 'D'});
    v.push_back(static_cast<u8>(gen()));
  }
  v.resize(n);
  return v;
}

std::vector<RatioCase> RatioCases() {
  std::vector<u8> mixed = RandomBytes(3000, 31, 4);
  const std::vector<u8> runs = Runs(20000, 32);
  mixed.insert(mixed.end(), runs.begin(), runs.end());
  const std::vector<u8> text = Words(20000, 33);
  mixed.insert(mixed.end(), text.begin(), text.end());
  return {
      {"random", RandomBytes(65536, 21), 73700},
      {"three symbols", RandomBytes(100000, 22, 3), 28273},
      {"sixteen symbols", RandomBytes(100000, 23, 16), 76160},
      {"zeros", std::vector<u8>(200000, 0), 23614},
      {"runs", Runs(150000, 24), 19625},
      {"text", Words(150000, 25), 29545},
      {"records", Records(1200, 180, 26), 85979},
      {"four and one", FourAndOne(150000, 27), 61985},
      {"mixed", mixed, 8007},
  };
}

TEST(Lzss, PacksVariedInputsAsWellAsTheEarlierPackerAndRoundTrips) {
  for (const RatioCase& c : RatioCases()) {
    SCOPED_TRACE(c.name);
    const std::vector<u8> packed = Pack(c.data);
    EXPECT_LE(packed.size(), c.earlierSize + c.earlierSize / 100);
    i64 result = 0;
    EXPECT_EQ(Unpack(packed, static_cast<u32>(c.data.size()), &result), c.data);
    EXPECT_EQ(result, static_cast<i64>(c.data.size()));
  }
}

TEST(Lzss, ShortInputsRoundTrip) {
  // Every length up to past two full-length matches, of one, two and 256 symbols: the end of the
  // input cuts matches short and the first bytes may refer to the zeroed ring.
  for (const int alphabet : {1, 2, 256}) {
    for (std::size_t n = 1; n <= 40; ++n) {
      SCOPED_TRACE(testing::Message() << alphabet << " symbols, " << n << " bytes");
      const std::vector<u8> data = RandomBytes(n, static_cast<u32>(n), alphabet);
      i64 result = 0;
      EXPECT_EQ(Unpack(Pack(data), static_cast<u32>(n), &result), data);
      EXPECT_EQ(result, static_cast<i64>(n));
    }
  }
}

TEST(Lzss, LeadingZerosReferToTheZeroedRing) {
  const std::vector<u8> packed = Pack(std::vector<u8>(18, 0));
  ASSERT_EQ(packed.size(), 3u);
  EXPECT_EQ(packed[0], 0x00);
  EXPECT_EQ(packed[2] & 0x0F, 15);  // one reference of 18 bytes
  EXPECT_EQ(Unpack(packed, 18), std::vector<u8>(18, 0));
}

TEST(Lzss, RepeatsAtTheEdgeOfTheRingRoundTrip) {
  // A block of 40 bytes that comes again 4060 to 4100 bytes after its start: just inside and just
  // outside the farthest reference the ring allows.
  const std::vector<u8> block = RandomBytes(40, 99);
  for (std::size_t distance = 4060; distance <= 4100; ++distance) {
    SCOPED_TRACE(testing::Message() << "distance " << distance);
    std::vector<u8> data = block;
    const std::vector<u8> between = RandomBytes(distance - block.size(), static_cast<u32>(distance));
    data.insert(data.end(), between.begin(), between.end());
    data.insert(data.end(), block.begin(), block.end());
    EXPECT_EQ(Unpack(Pack(data), static_cast<u32>(data.size())), data);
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
  const std::vector<u8> data = RandomBytes(1000, 5);
  std::vector<u8> packed = Pack(data);
  packed.resize(packed.size() / 2);
  i64 result = 0;
  Unpack(packed, 1000, &result);
  EXPECT_GE(result, 0);
  EXPECT_LT(result, 1000);
}

TEST(Lzss, PacksAndUnpacksOnTwoThreadsAtOnce) {
  const std::vector<u8> a = RandomBytes(238520, 11, 16);
  const std::vector<u8> b = RandomBytes(100000, 12, 5);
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
