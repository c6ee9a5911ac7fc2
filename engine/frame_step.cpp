/*
 * Runs the frame task list at a fixed interval. RunFrame snapshots the input and updates the
 * current buttons, then waits on IsFrameDue unless fast-forward is held. On a due frame it
 * consumes the click latches, runs the tasks and presents the screen. ResetFrameTimer makes
 * IsFrameDue restart its schedule from the clock.
 */
#include "engine/frame_step.h"

#include "engine/buttons.h"
#include "engine/display.h"
#include "engine/input.h"
#include "engine/message_pump.h"
#include "engine/sound.h"
#include "engine/task_list.h"
#include "platform/clock.h"

i32 g_frameStepState = 0;
u16 g_frameInterval = 40;
u32 g_nextTickMs = 0;
u32 g_frameTicks = 0;
u32 g_framesRun = 0;
u16 g_lastHotButton = 0;

namespace {
bool g_timerStarted = false;
}

void ResetFrameTimer() { g_timerStarted = false; }

int IsFrameDue() {
  if (!g_timerStarted) {
    g_timerStarted = true;
    g_nextTickMs = plat::NowMs();
  }
  const u32 now = plat::NowMs();
  // Compared through the signed difference, so that the clock's wrap neither stalls nor races.
  const i32 late = static_cast<i32>(now - g_nextTickMs);
  if (late <= 0) return 0;
  const u32 interval = g_frameInterval ? g_frameInterval : 1;
  // Rounds the lateness up to whole intervals, so g_nextTickMs always lands after now: with
  // interval 40 and late 95, ticks is 3 and the next tick moves 120 ms on, 25 ms ahead.
  const u32 ticks = (static_cast<u32>(late) + interval - 1) / interval;
  g_nextTickMs += ticks * interval;
  g_frameTicks += ticks;
  return 1;
}

int WaitForFrameTick() {
  while (!IsFrameDue()) {
    plat::SleepMs(1);
    if (PumpMessages() == -1) return -1;
  }
  return 0;
}

u16 SetFrameInterval(const u16* milliseconds) {
  g_frameInterval = *milliseconds;
  return g_frameInterval;
}

int UpdateCurrentButtons(i32 mouseX, i32 mouseY, u16 inputBits) {
  ButtonList* list = g_curButtons;
  if (!list) return 0;
  list->Update(mouseX, mouseY, (inputBits & kInLeft) != 0);
  const u16 hot = list->hotId;
  // The hover sound plays only when a new nonzero button becomes hot in state 2; an SE of 0 falls
  // back to 2.
  if (hot == 0 || hot == g_lastHotButton || list->hotState != 2) {
    g_lastHotButton = hot;
    return 0;
  }
  const u8 se = list->HoverSe(hot);
  PlaySe(se ? se : 2, 0);
  g_lastHotButton = hot;
  return 1;
}

int RunFrame() {
  PollInput();
  UpdateCurrentButtons(g_mouseX, g_mouseY, g_inputKeys);
  const bool fastForward = (g_inputKeys & kInShift) || (g_numpadKeys & 1);
  // Shift or numpad bit 0 runs a frame on every pass, and IsFrameDue is still called so the
  // schedule and g_frameTicks keep pace.
  if (fastForward) {
    IsFrameDue();
    plat::SleepMs(1);
  } else if (!IsFrameDue()) {
    plat::SleepMs(1);
    return 0;
  }
  ConsumeClickLatches();
  ++g_framesRun;
  if (g_tasks.RunAll() == -1) return -1;
  PresentFrame(0);
  return 0;
}
