/*
 * Checks IsFrameDue, the frame pacing check, against the fake clock. SetUp resets the timer,
 * zeroes g_frameTicks and sets a 40 ms interval. The first IsFrameDue call only starts the timer.
 * Later calls answer 1 once an interval has passed; they add the intervals that went by to
 * g_frameTicks and move g_nextTickMs forward.
 */
#include <gtest/gtest.h>

#include "engine/frame_step.h"
#include "platform/fake/fake_platform.h"

namespace {

class FrameTimerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetFrameTimer();
    g_frameTicks = 0;
    g_frameInterval = 40;
  }
  plat::FakePlatform fake;
};

TEST_F(FrameTimerTest, DueOnlyAfterTheIntervalHasStrictlyPassed) {
  EXPECT_EQ(IsFrameDue(), 0);  // starts the timer
  fake.now += 40;
  EXPECT_EQ(IsFrameDue(), 1);  // 40 past the start: due
  EXPECT_EQ(IsFrameDue(), 0);  // next due time equals now: not yet
  fake.now += 1;
  EXPECT_EQ(IsFrameDue(), 1);
}

TEST_F(FrameTimerTest, LateFrameRunsOnceAndCountsEveryInterval) {
  IsFrameDue();
  const u32 start = g_nextTickMs;
  fake.now += 250;
  EXPECT_EQ(IsFrameDue(), 1);
  // Being 250 ms late with a 40 ms interval counts ceil(250 / 40) = 7 ticks and moves the due time
  // on by 7 × 40 = 280 ms, so only one frame runs and the next call answers 0.
  EXPECT_EQ(g_frameTicks, 7u);
  EXPECT_EQ(g_nextTickMs, start + 280);
  EXPECT_EQ(IsFrameDue(), 0);
}

TEST_F(FrameTimerTest, ClockWrapNeitherStallsNorRaces) {
  fake.now = 0xFFFFFFF0u;
  IsFrameDue();
  // 0xFFFFFFF0 + 20 wraps to 4, which is still only 20 ms after the start, so the frame is not yet
  // due; after 41 ms in all it is.
  fake.now += 20;  // wrapped to 4
  EXPECT_EQ(IsFrameDue(), 0);
  fake.now += 21;
  EXPECT_EQ(IsFrameDue(), 1);
  EXPECT_EQ(g_frameTicks, 1u);
  EXPECT_EQ(IsFrameDue(), 0);
}

TEST_F(FrameTimerTest, ZeroIntervalCountsAsOne) {
  // A zero interval is treated as 1 ms, so 5 ms late counts 5 ticks.
  g_frameInterval = 0;
  IsFrameDue();
  fake.now += 5;
  EXPECT_EQ(IsFrameDue(), 1);
  EXPECT_EQ(g_frameTicks, 5u);
}

TEST_F(FrameTimerTest, HugeGapIsCountedByDivision) {
  IsFrameDue();
  fake.now += 0x7FFFFFF0u;  // nearly 25 days late
  EXPECT_EQ(IsFrameDue(), 1);
  // The tick count equals a ceiling division of the gap by the interval, so even a gap near 2^31
  // ms is counted in one step.
  EXPECT_EQ(g_frameTicks, (0x7FFFFFF0u + 39) / 40);
}

TEST_F(FrameTimerTest, SetFrameIntervalStoresAndAnswers) {
  const u16 interval = 62;
  EXPECT_EQ(SetFrameInterval(&interval), 62);
  EXPECT_EQ(g_frameInterval, 62);
}

}  // namespace
