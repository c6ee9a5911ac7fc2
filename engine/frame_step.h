// The frame task list's run and its fixed-interval timer. The frame step that chooses between the
// first frame and RunFrame belongs to the program's spine (program/first_frame.h), since the first
// frame queues the title scene.
#pragma once

#include "engine/types.h"

extern i32 g_frameStepState;  // 0 before the first frame, 1 while running
extern u16 g_frameInterval;   // milliseconds; 40 at start
extern u32 g_nextTickMs;
extern u32 g_frameTicks;      // timer ticks since the first frame, missed ones included
extern u32 g_framesRun;       // frames actually run
extern u16 g_lastHotButton;

int RunFrame();
// 1 when a tick is due. However many intervals were missed, one tick is answered and every elapsed
// interval is counted in g_frameTicks.
int IsFrameDue();
// Waits until a tick is due, pumping the messages; 0, or -1 when the program is closing.
int WaitForFrameTick();
// Stores the interval the word holds and returns it.
u16 SetFrameInterval(const u16* milliseconds);
int UpdateCurrentButtons(i32 mouseX, i32 mouseY, u16 inputBits);
// Restarts the timer on its next call (start-up and tests).
void ResetFrameTimer();
