// The in-game message window: a numbered message picture in the window frame, with an OK button or
// Yes and No buttons. Non-modal it is frame task 3 and freezes the scene's tasks 4 and 5 while it is
// open; modal it runs its own frame loop and returns the answer.
#pragma once

#include "engine/buttons.h"
#include "engine/types.h"

enum MessageWindowType : u8 {
  kMessageOk = 1,
  kMessageYesNo = 2,
};

enum MessageAnswer : u8 {
  kAnswerNone = 0,  // also OK
  kAnswerYes = 1,
  kAnswerNo = 2,  // also cancelled by Esc or a right click
};

using MessageDrawCallback = i32 (*)(i32 counter);

struct MessageWindowState {
  u16 pictureFrame = 0;
  i16 x = 0;  // (640 - the window picture's width) / 2
  u16 y = 0;
  u8 type = 0;
  u8 answer = kAnswerNone;
  u8 modal = 0;
  u32 userValue = 0;  // the caller's; the window never reads it
  i16 yesSe = -1;     // sound of the Yes button; negative for none
  MessageDrawCallback draw = nullptr;
  ButtonList* previousButtons = nullptr;
};

// The open window's state; a scene reads (and clears) the answer after a non-modal window closed.
extern MessageWindowState g_messageWindow;
extern ButtonList g_messageButtons;

// 0, or -1 when the message pictures or the back buffer are missing, or the task cannot be queued.
int OpenMessageWindow(i32 y, u16 pictureFrame, u8 type, u8 modal, u32 userValue, i16 yesSe,
                      MessageDrawCallback draw);
// Task 3 and the step of the modal loop: 1 when the window closed, else 0.
i32 MessageWindowStep(i32 counter);
void CloseMessageWindow();
// The answer (0, 1 or 2), or -1 when a quit arrives or the window cannot open.
int ShowMessageWindowModal(i32 y, u16 pictureFrame, u8 type, u32 userValue, i16 yesSe,
                           MessageDrawCallback draw);
