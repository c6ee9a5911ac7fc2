/*
 * Tests the asynchronous key table. NoteKeyHeld records a key going down or up, and QueryAsyncKey
 * reports 0x8000 while the key is held and 1 when it went down since the last query; that query
 * then clears the 1. FlushAsyncKeys clears only the 1s and ReleaseAllKeys only the held state. The
 * table is global, so each test resets it first.
 */
#include "platform/input.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "platform/keys.h"

namespace {

// A step: note the key held or released ('d', 'u'), query it ('q'), or flush every key ('f').
struct Step {
  char what;
  std::uint16_t expected;  // for 'q'
};

struct KeyCase {
  const char* name;
  std::vector<Step> steps;
};

class AsyncKeyTest : public ::testing::TestWithParam<KeyCase> {};

TEST_P(AsyncKeyTest, States) {
  // Held state and went-down bits both start clear, whatever an earlier test left.
  plat::ReleaseAllKeys();
  plat::FlushAsyncKeys();
  int i = 0;
  for (const Step& step : GetParam().steps) {
    switch (step.what) {
      case 'd': plat::NoteKeyHeld(plat::kKeySpace, true); break;
      case 'u': plat::NoteKeyHeld(plat::kKeySpace, false); break;
      case 'f': plat::FlushAsyncKeys(); break;
      case 'r': plat::ReleaseAllKeys(); break;
      // Each query clears the went-down bit, so two queries while the key is held read 0x8001 and
      // then 0x8000.
      case 'q': EXPECT_EQ(plat::QueryAsyncKey(plat::kKeySpace), step.expected) << "step " << i; break;
    }
    ++i;
  }
}

// A press and release between queries leaves just 1, and a second down while already held sets the
// 1 again.
INSTANTIATE_TEST_SUITE_P(
    Sequences, AsyncKeyTest,
    ::testing::Values(KeyCase{"NeverPressed", {{'q', 0}}},
                      KeyCase{"HeldThenQueriedTwice", {{'d', 0}, {'q', 0x8001}, {'q', 0x8000}}},
                      KeyCase{"PressedAndReleasedBetweenQueries", {{'d', 0}, {'u', 0}, {'q', 1}, {'q', 0}}},
                      KeyCase{"FlushClearsOnlyThePressedBit", {{'d', 0}, {'f', 0}, {'q', 0x8000}}},
                      KeyCase{"ReleaseAllKeepsThePressedBit", {{'d', 0}, {'r', 0}, {'q', 1}, {'q', 0}}},
                      KeyCase{"PressedAgainWhileHeld", {{'d', 0}, {'q', 0x8001}, {'d', 0}, {'q', 0x8001}}}),
    [](const auto& param) { return std::string(param.param.name); });

// Codes below 0 or above 255 are ignored when noted and answer 0 when queried.
TEST(AsyncKeyTest, KeysOutsideTheTableAnswerZero) {
  plat::NoteKeyHeld(-1, true);
  plat::NoteKeyHeld(256, true);
  EXPECT_EQ(plat::QueryAsyncKey(-1), 0);
  EXPECT_EQ(plat::QueryAsyncKey(256), 0);
}

TEST(AsyncKeyTest, KeysAreIndependentAcrossThreads) {
  plat::ReleaseAllKeys();
  plat::FlushAsyncKeys();
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    // Each thread drives its own key 1000 times and ends holding it, so each of the four keys must
    // read 0x8001 with no update lost, while the fifth key stays 0.
    threads.emplace_back([t] {
      for (int n = 0; n < 1000; ++n) {
        plat::NoteKeyHeld(plat::kKeyA + t, true);
        plat::NoteKeyHeld(plat::kKeyA + t, false);
      }
      plat::NoteKeyHeld(plat::kKeyA + t, true);
    });
  }
  for (auto& thread : threads) thread.join();
  for (int t = 0; t < 4; ++t) EXPECT_EQ(plat::QueryAsyncKey(plat::kKeyA + t), 0x8001);
  EXPECT_EQ(plat::QueryAsyncKey(plat::kKeyA + 4), 0);
  plat::ReleaseAllKeys();
}

}  // namespace
