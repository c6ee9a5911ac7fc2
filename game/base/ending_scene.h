// The ending scene, entered after the cave's last floor was left with the game cleared: the
// background melts in, the staff roll scrolls up, the last picture stays until a click or key, and
// the base follows with the results of the last battle. Game I's ending, entered when the company
// leaves a floor with all three dungeons cleared, plays five pages of pictures first, lets a picture
// scroll up ahead of the roll and ends on a picture with the total play time.
#pragma once

#include <string>

#include "engine/types.h"
#include "game/scene/scene_handover.h"  // the scene's entry task, EnterEndingScene

// The scene's frame interval in ms, until the base sets its own.
constexpr u16 kEndingFrameInterval = 62;

#if KESTREL_GAME == 1
// The roll comes in from the screen's bottom edge, one screen height behind the picture that scrolls
// up ahead of it, and stops once its picture's bottom has risen to y 4.
constexpr i32 kStaffRollTop = 480;
constexpr i32 kStaffRollEnd = 4;
#else
// The staff roll starts at this y and stops once its picture's bottom has risen to y 28.
constexpr i32 kStaffRollTop = 456;
constexpr i32 kStaffRollEnd = 28;
#endif

// One pass of the roll: the background, the roll with its top at y through its window (in game I
// with the leading picture one screen height above it), the frame over them; on the screen.
void DrawStaffRollFrame(i32 y);
// Scrolls the staff roll up, one pixel a frame tick (two a pass without waiting while the right
// button, Esc or Shift is held); blocking; 0, or -1 when the program closes.
int ScrollStaffRoll();
// Pictures A and B (when not negative) melted in on black, 1500 ms, then picture C (when not
// negative) melted over them, then waitMs; blocking; 0 or -1.
int ShowPictureWithFades(i32 pictureA, i32 pictureB, i32 pictureC, u32 waitMs);
#if KESTREL_GAME == 1
// The five timed pages of pictures ahead of the roll; blocking; 0 or -1.
int PlayEndingPages();
// The last picture with the company's total play time written under it; 0 or -1.
int ShowEndingPlayTime();
// "Play Time = H:MM:SSs" for a play time in seconds; the hours take as many digits as they need.
std::string FormatPlayTime(u32 seconds);
#else
// The last picture, the play time booked; 0 or -1.
int ShowLastEndingPicture();
#endif
// Queues the scene's tasks while the last picture waits for a click or key: a draw task that draws
// nothing (id 4) and HandleEndingInput (id 5); 0 or -1.
int QueueEndingWaitTasks();
// Input task (id 5, priority 200): a click or key leaves; 0, 1 when left, -1.
i32 HandleEndingInput(i32 counter);
// Melts to black and queues the base; 0 or -1.
int LeaveEndingScene();
