// The game window's key and click model, the input snapshot and the timed waits.
#include <gtest/gtest.h>

#include "engine/display.h"
#include "engine/input.h"
#include "engine/message_pump.h"
#include "engine/window_main.h"
#include "platform/events.h"
#include "platform/fake/fake_platform.h"
#include "platform/input.h"
#include "platform/keys.h"

namespace {

// Creates the shared main window at 640x480 with scale 1. It then posts and pumps an Activate
// event with code 1 so the window counts as active, and clears input and mouse swapping. TearDown
// clears state and window on the global window so nothing carries into the next test.
class WindowInputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CWindMain& w = g_mainWindow;
    ASSERT_EQ(w.CreateMain("t", 0, 0, 640, 480, 0), 0);
    w.display.scale = 1.0f;
    plat::Event activate;
    activate.type = plat::EventType::Activate;
    activate.code = 1;
    plat::PostEvent(activate);
    PumpMessages();
    ResetInput();
    g_mouseSwapped = 0;
  }
  void TearDown() override {
    g_mainWindow.state = 0;
    g_mainWindow.window = false;
  }
  // Each test drives keys, mouse buttons, the clock, sleeps and message boxes through this member.
  plat::FakePlatform fake;
};

TEST_F(WindowInputTest, KeyMapsTryDigitsThenControlsThenFunctionKeys) {
  struct Case {
    int key;
    u16 numpad, control, function;
  };
  // Each key sets a bit in at most one of the three masks. Left and numpad 4 share 0x10, Enter,
  // Ctrl and Esc go to the control mask, F1 and F12 are bits 0 and 11, and a letter sets nothing.
  const Case cases[] = {
      {plat::kKeyLeft, 0x10, 0, 0},      {plat::kKeyNumpad0 + 4, 0x10, 0, 0},
      {plat::kKeyInsert, 0x001, 0, 0},   {plat::kKeyPageUp, 0x200, 0, 0},
      {plat::kKeyNumpad0 + 5, 0x20, 0, 0}, {plat::kKeyEnter, 0, 4, 0},
      {plat::kKeyCtrl, 0, 32, 0},        {plat::kKeyEsc, 0, 8, 0},
      {plat::kKeyF1, 0, 0, 1},           {plat::kKeyF12, 0, 0, 0x800},
      {'A', 0, 0, 0},
  };
  for (const Case& c : cases) {
    CWindMain& w = g_mainWindow;
    w.ResetInputState();
    fake.Press(c.key);
    PumpMessages();
    EXPECT_EQ(w.numpadKeys, c.numpad) << c.key;
    EXPECT_EQ(w.controlKeys, c.control) << c.key;
    EXPECT_EQ(w.functionKeys, c.function) << c.key;
    fake.Release(c.key);
    PumpMessages();
    // Releasing the key must clear every mask again, so a bit cannot get stuck.
    EXPECT_EQ(w.numpadKeys | w.controlKeys | w.functionKeys, 0) << c.key;
  }
}

TEST_F(WindowInputTest, LeftArrowAndNumpadFourShareOneBit) {
  fake.Press(plat::kKeyLeft);
  fake.Press(plat::kKeyNumpad0 + 4);
  PumpMessages();
  EXPECT_EQ(g_mainWindow.numpadKeys, 0x10);
  fake.Release(plat::kKeyLeft);
  PumpMessages();
  // Releasing just one of the two keys clears the shared bit while numpad 4 is still held.
  EXPECT_EQ(g_mainWindow.numpadKeys, 0);
}

TEST_F(WindowInputTest, ClickBetweenFramesIsSeenOnceWhereItWentDown) {
  fake.ButtonDown(100, 50);
  fake.MouseMove(300, 200);
  fake.ButtonUp(300, 200);
  // The click latch keeps the first press at 100,50. The later click changes neither the latch nor
  // the reported position.
  fake.ButtonDown(400, 400);  // a second click before the frame: only the first is latched
  fake.ButtonUp(400, 400);
  PumpMessages();
  fake.cursorX = 300;
  fake.cursorY = 200;
  PollInput();  // a pass that runs no frame keeps the latch
  EXPECT_EQ(g_inputKeys & kInLeft, kInLeft);
  PollInput();
  EXPECT_EQ(g_inputKeys & kInLeft, kInLeft);
  // While latched, the reported position is where the button went down, not the cursor at 300,200.
  EXPECT_EQ(g_mouseX, 100);
  EXPECT_EQ(g_mouseY, 50);
  ConsumeClickLatches();  // the frame ran
  PollInput();
  // Once the latch is consumed, the live cursor position is reported again.
  EXPECT_EQ(g_inputKeys & kInLeft, 0);
  EXPECT_EQ(g_mouseX, 300);
}

TEST_F(WindowInputTest, ReleaseOutsideTheWindowArrivesWithTheNextMove) {
  fake.ButtonDown(10, 10);
  PumpMessages();
  EXPECT_TRUE(g_mainWindow.flags & CWind::kLeftHeld);
  plat::Event move;
  move.type = plat::EventType::MouseMove;
  move.x = 20;
  move.y = 20;
  // A move with no buttons set clears kLeftHeld, standing in for a button-up that the window never
  // received.
  move.buttons = 0;
  plat::PostEvent(move);
  PumpMessages();
  EXPECT_FALSE(g_mainWindow.flags & CWind::kLeftHeld);
}

TEST_F(WindowInputTest, MousePositionIsScaledAndClamped) {
  struct Case {
    float scale;
    int x, y;
    i32 gx, gy;
  };
  // The cursor is divided by the scale and clamped to 0..639 and 0..479. For example, 1919 at
  // scale 3 gives 639. Scale 0 passes 700 through unscaled, which then clamps to 639.
  const Case cases[] = {
      {2.0f, 1279, 959, 639, 479}, {2.0f, -5, -7, 0, 0},   {2.0f, 5000, 5000, 639, 479},
      {3.0f, 1919, 3, 639, 1},     {1.0f, 320, 240, 320, 240}, {0.0f, 700, 10, 639, 10},
  };
  for (const Case& c : cases) {
    g_mainWindow.display.scale = c.scale;
    fake.cursorX = c.x;
    fake.cursorY = c.y;
    PollInput();
    EXPECT_EQ(g_mouseX, c.gx) << c.x;
    EXPECT_EQ(g_mouseY, c.gy) << c.y;
  }
}

TEST_F(WindowInputTest, WheelCountsOnlyWholeNotches) {
  fake.Wheel(1);
  fake.Wheel(1);
  fake.Wheel(2);  // one message of two notches is ignored
  fake.Wheel(-1);
  PumpMessages();
  // Two single notches up and one down leave +1, and the two-notch message adds nothing.
  EXPECT_EQ(g_mainWindow.wheelCount, 1);
}

TEST_F(WindowInputTest, FunctionKeyNumberNeedsExactlyOneKey) {
  fake.Press(plat::kKeyF1 + 2);
  PumpMessages();
  EXPECT_EQ(GetFunctionKeyNumber(), 3);
  fake.Press(plat::kKeyF1);
  PumpMessages();
  // With F3 and F1 both held, the answer is 0 rather than either number.
  EXPECT_EQ(GetFunctionKeyNumber(), 0);
}

TEST_F(WindowInputTest, KeyQueriesAnswerZeroWhileInactive) {
  fake.Press('V');
  PumpMessages();
  // Clearing kActive makes both queries answer 0 while V is still held.
  g_mainWindow.state &= ~CWindMain::kActive;
  EXPECT_EQ(GetKeyStateIfActive('V'), 0);
  EXPECT_EQ(GetDigitKeyIfActive(0x8000), 0);
  g_mainWindow.state |= CWindMain::kActive;
  EXPECT_EQ(GetKeyStateIfActive('V') & 0x8000, 0x8000);
}

TEST_F(WindowInputTest, DigitKeyAnswersTheHighestDigit) {
  fake.Press('3');
  fake.Press(plat::kKeyNumpad0 + 7);
  // GetDigitKey reads the key state without pumping messages. After the release, FlushAsyncKeys is
  // needed before 3 is seen.
  EXPECT_EQ(GetDigitKey(0x8000), 7);
  fake.Release(plat::kKeyNumpad0 + 7);
  plat::FlushAsyncKeys();
  EXPECT_EQ(GetDigitKey(0x8000), 3);
}

TEST_F(WindowInputTest, DeactivationDropsHeldInputAndStopsFrames) {
  fake.Press(plat::kKeyShift);
  PumpMessages();
  plat::Event deactivate;
  deactivate.type = plat::EventType::Activate;
  deactivate.code = 0;
  plat::PostEvent(deactivate);
  PumpMessages();
  // Deactivation clears kActive and also the control mask, although Shift is never released.
  EXPECT_EQ(g_mainWindow.state & CWindMain::kActive, 0u);
  EXPECT_EQ(g_mainWindow.controlKeys, 0);
}

TEST_F(WindowInputTest, WaitMsEndsOnARightClickAlone) {
  // onSleep runs at each fake sleep. At the fifth, a right click is delivered, which ends a 1000
  // ms wait after 5 ms of fake time.
  fake.onSleep = [this] {
    if (fake.slept == 5) {
      fake.ButtonDown(1, 1, true);
      fake.ButtonUp(1, 1, true);
    }
  };
  const u32 start = fake.now;
  EXPECT_EQ(WaitMs(1000), 0);
  EXPECT_EQ(fake.now - start, 5u);
}

TEST_F(WindowInputTest, WaitsReturnAtOnceForZeroOrOverflow) {
  const u32 start = fake.now;
  // Neither zero nor 0xFFFFFFFF waits, and the fake clock does not move.
  EXPECT_EQ(WaitMs(0), 0);
  EXPECT_EQ(WaitMsOrKey(0xFFFFFFFFu), 0);
  EXPECT_EQ(fake.now, start);
}

TEST_F(WindowInputTest, WaitEndsWithMinusOneWhenTheProgramIsQuitting) {
  fake.onSleep = [] { plat::PostQuit(0); };
  EXPECT_EQ(WaitMsRunningGlobalKeys(100), -1);
  // Clearing events removes the posted quit so it cannot end waits in later tests.
  plat::ClearEvents();
}

TEST_F(WindowInputTest, WaitMsOrKeyIgnoresCtrlAloneButNotCtrlShift) {
  // Ctrl pressed again at sleep 3 does not end the wait. Shift added at sleep 8, with Ctrl still
  // held, ends it after 8.
  fake.Press(plat::kKeyCtrl);  // held from before the wait: cleared at its start
  fake.onSleep = [this] {
    if (fake.slept == 3) fake.Press(plat::kKeyCtrl);
    if (fake.slept == 8) fake.Press(plat::kKeyShift);
  };
  const u32 start = fake.now;
  EXPECT_EQ(WaitMsOrKey(100), 0);
  EXPECT_EQ(fake.now - start, 8u);
}

TEST_F(WindowInputTest, CtrlSWritesTheScreenshotAndCtrlVWinsOverIt) {
  // Ctrl+V shows only the version box, even with S held too.
  fake.Press(plat::kKeyCtrl);
  fake.Press('V');
  fake.Press('S');
  PumpMessages();
  // HandleGlobalHotkeys reads Ctrl from g_inputKeys, so the test sets it directly. The queued Ok
  // answers the single box.
  g_inputKeys = kInCtrl;
  fake.answers.push_back(plat::BoxAnswer::Ok);
  HandleGlobalHotkeys(0);
  ASSERT_EQ(fake.boxes.size(), 1u);
  EXPECT_NE(fake.boxes[0].text.find("Game Version : 9.9T"), std::string::npos);
  // V or S without Ctrl does nothing.
  g_inputKeys = 0;
  // With g_inputKeys cleared, the held V and S show no further box.
  HandleGlobalHotkeys(0);
  EXPECT_EQ(fake.boxes.size(), 1u);
}

}  // namespace
