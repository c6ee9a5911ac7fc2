// The ending scene, entered after the cave's last floor was left with the game cleared: the
// background melts in, the staff roll scrolls up, the last picture stays until a click or key, and
// the base follows with the results of the last battle.
#pragma once

#include "engine/types.h"

// The staff roll starts at this y and stops once its picture's bottom has risen to y 28.
constexpr i32 kStaffRollTop = 456;
constexpr i32 kStaffRollEnd = 28;

// One pass of the roll: the background, the roll with its top at y through its window, the frame
// over them; on the screen.
void DrawStaffRollFrame(i32 y);
// Scene entry task (id 4, priority 100); 1, or -1.
i32 EnterEndingScene(i32 counter);
// Scrolls the staff roll up, one pixel a frame tick (two a pass without waiting while the right
// button, Esc or Shift is held); blocking; 0, or -1 when the program closes.
int ScrollStaffRoll();
// Pictures A and B (when not negative) melted in on black, 1500 ms, then picture C (when not
// negative) melted over them, then waitMs; blocking; 0 or -1.
int ShowPictureWithFades(i32 pictureA, i32 pictureB, i32 pictureC, u32 waitMs);
// The last picture, the play time booked; 0 or -1.
int ShowLastEndingPicture();
// Input task (id 5, priority 200): a click or key leaves; 0, 1 when left, -1.
i32 HandleEndingInput(i32 counter);
// Melts to black and queues the base; 0 or -1.
int LeaveEndingScene();
