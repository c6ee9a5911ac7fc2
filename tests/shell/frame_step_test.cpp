/*
 * Tests FrameStep on the fake platform with one counting task on the list. A frame runs the task
 * and presents only when a 40 ms tick is due, unless Shift is held. A click made between ticks
 * reaches exactly one frame, and any step state other than 1 fails.
 */
#include <gtest/gtest.h>

#include "engine/display.h"
#include "engine/frame_step.h"
#include "engine/input.h"
#include "engine/message_pump.h"
#include "engine/task_list.h"
#include "engine/window_main.h"
#include "platform/events.h"
#include "platform/fake/fake_platform.h"
#include "platform/keys.h"
#include "program/first_frame.h"

namespace {

// Written by CountingTask, so each test can read what the last frame saw.
int g_runs = 0;
u16 g_seenKeys = 0;
i32 g_seenX = 0;

// Counts each run and records the keys and mouse x that the frame handed to the tasks.
i32 CountingTask(i32) {
  ++g_runs;
  g_seenKeys = g_inputKeys;
  g_seenX = g_mouseX;
  return 0;
}

class FrameStepTest : public ::testing::Test {
 protected:
  // A 640x480 main window is made active at scale 1 so that frames can present. The single task
  // gets id 5 and priority 200, and the timer is reset with a 40 ms interval.
  void SetUp() override {
    ASSERT_EQ(g_mainWindow.display.Alloc(1), 0);
    ASSERT_EQ(g_mainWindow.display.CreateDib(0, 640, 480), 0);
    ASSERT_EQ(g_mainWindow.CreateMain("t", 0, 0, 640, 480, 0), 0);
    g_mainWindow.display.scale = 1.0f;
    g_mainWindow.state = CWindMain::kActive;
    ResetInput();
    g_tasks.RemoveAll();
    TaskPayload task;
    task.id = 5;
    task.callback = TASK_FN(CountingTask);
    task.priority = 200;
    g_tasks.QueueAdd(task);
    g_runs = 0;
    g_frameTicks = 0;  // counted over the whole process, so earlier tests leave theirs
    ResetFrameTimer();
    g_frameInterval = 40;
    g_frameStepState = 1;
    IsFrameDue();
  }
  void TearDown() override {
    g_tasks.RemoveAll();
    g_mainWindow.window = false;
    g_mainWindow.state = 0;
  }
  plat::FakePlatform fake;
};

TEST_F(FrameStepTest, FramesRunOnlyWhenATickIsDue) {
  for (int pass = 0; pass < 120; ++pass) ASSERT_EQ(FrameStep(), 0);
  // Each pass without a tick sleeps 1 ms: 120 ms of passes hold three 40 ms ticks.
  EXPECT_EQ(g_runs, 3);
  // Each frame that runs presents once, so presents match the runs.
  EXPECT_EQ(fake.presents, 3);
}

TEST_F(FrameStepTest, ShiftRunsAFrameOnEveryPass) {
  // The key event only reaches the input state after PumpMessages.
  fake.Press(plat::kKeyShift);
  PumpMessages();
  for (int pass = 0; pass < 50; ++pass) FrameStep();
  EXPECT_EQ(g_runs, 50);
  EXPECT_LE(g_frameTicks, 2u);  // the timer still counts only elapsed intervals
}

TEST_F(FrameStepTest, ClickBetweenTicksReachesTheNextFrameOnce) {
  // The cursor is put far from the click, so g_seenX being 123 shows that the frame used the
  // click's own position.
  fake.cursorX = 600;
  fake.ButtonDown(123, 45);
  fake.ButtonUp(123, 45);
  PumpMessages();
  int framesWithClick = 0;
  for (int pass = 0; pass < 100; ++pass) {
    const int before = g_runs;
    FrameStep();
    if (g_runs != before && (g_seenKeys & kInLeft)) {
      ++framesWithClick;
      EXPECT_EQ(g_seenX, 123);
    }
  }
  // Of 100 passes, the one frame that runs after the click sees kInLeft, and the later frames no
  // longer see it.
  EXPECT_EQ(framesWithClick, 1);
}

TEST_F(FrameStepTest, AnyOtherStateFails) {
  // FrameStep accepts only state 1. Any other value returns -1.
  g_frameStepState = 2;
  EXPECT_EQ(FrameStep(), -1);
}

}  // namespace
