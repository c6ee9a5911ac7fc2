/*
 * Shows the message box picture over a saved screen with OK or Yes/No buttons and collects the
 * answer. OpenMessageWindow saves the screen, builds g_messageButtons and makes them current. A
 * non-modal window also suspends the scene tasks and queues MessageWindowStep. Each step redraws
 * the window and, on a key or click, closes it through CloseMessageWindow. ShowMessageWindowModal
 * runs the step in its own frame loop.
 */
#include "engine/message_window.h"

#include <cstring>

#include "engine/ck12.h"
#include "engine/cursor.h"
#include "engine/display.h"
#include "engine/frame_step.h"
#include "engine/input.h"
#include "engine/message_pump.h"
#include "engine/sound.h"
#include "engine/surface.h"
#include "engine/task_list.h"
#include "platform/clock.h"

MessageWindowState g_messageWindow;
ButtonList g_messageButtons;

namespace {

constexpr i32 kButtonRowOffset = 180;
constexpr int kSeOk = 1;
constexpr int kSeNo = 16;

i32 FrameWidth(const CK12& image, int frame) {
  K12Frame f;
  return image.GetFrame(frame, &f) ? f.width : 0;
}

// Copies the overlapping rows of two surfaces, each taken as rows of width bytes with no padding.
void CopySurface(const SurfaceDesc& to, const SurfaceDesc& from) {
  for (i32 row = 0; row < to.height && row < from.height; ++row) {
    std::memcpy(to.bits + static_cast<std::ptrdiff_t>(row) * to.width,
                from.bits + static_cast<std::ptrdiff_t>(row) * from.width,
                static_cast<std::size_t>(to.width < from.width ? to.width : from.width));
  }
}

void DrawWindow() {
  const MessageWindowState& w = g_messageWindow;
  // Each frame starts from the screen saved at open, so the window is drawn over a clean copy
  // rather than over its last frame.
  CopySurface(g_screen, g_backBuffer);
  g_mboxImage.DrawClipped(g_screen, g_screen, w.x, w.y, 0);
  if (!g_mboxTImage.Empty() && g_mboxTImage.FrameCount() > w.pictureFrame) {
    g_mboxTImage.DrawClipped(g_screen, g_screen, w.x, w.y, w.pictureFrame);
  }
  g_curButtons->DrawAll();
}

}  // namespace

int OpenMessageWindow(i32 y, u16 pictureFrame, u8 type, u8 modal, u32 userValue, i16 yesSe,
                      MessageDrawCallback draw) {
  // The back buffer holds the saved screen and must cover the whole screen. Otherwise nothing
  // changes and -1 returns.
  if (g_mboxImage.Empty() || !g_backBuffer.bits || g_backBuffer.width < g_screen.width ||
      g_backBuffer.height < g_screen.height) {
    return -1;
  }
  ResetInput();
  MessageWindowState& w = g_messageWindow;
  w = MessageWindowState{};
  const i32 w0 = FrameWidth(g_mboxImage, 0);
  // The window is centred on the 640-pixel screen: a frame 0 of 400 pixels gives x 120.
  w.x = static_cast<i16>((640 - w0) / 2);
  w.y = static_cast<u16>(y);
  w.pictureFrame = pictureFrame;
  w.type = type;
  w.modal = modal;
  w.userValue = userValue;
  w.yesSe = yesSe;
  w.draw = draw;
  w.answer = kAnswerNone;

  // A modal window is driven by ShowMessageWindowModal, so only a non-modal one pauses the scene
  // tasks and queues its own step.
  if (!modal) {
    g_tasks.Suspend(kTaskSceneDraw);
    g_tasks.Suspend(kTaskSceneInput);
    TaskPayload task;
    task.id = kTaskMessageWindow;
    task.callback = TASK_FN(MessageWindowStep);
    task.priority = kPriorityMessageWindow;
    if (g_tasks.QueueAdd(task) == -1) return -1;
  }

  CopySurface(g_backBuffer, g_screen);

  g_messageButtons.Clear();
  const i32 buttonY = y + kButtonRowOffset;
  const i32 middle = w.x + w0 / 2;
  int added = 0;
  if (type == kMessageOk) {
    added = g_messageButtons.Add(1, middle - FrameWidth(g_mboxImage, 1) / 2, buttonY, &g_mboxImage, 1,
                                 kButtonNormal, 0);
  } else if (type == kMessageYesNo) {
    // Yes sits 16 pixels left of the middle and No 16 pixels right of it. No is added only when
    // adding Yes succeeded.
    added = g_messageButtons.Add(1, middle - FrameWidth(g_mboxImage, 1) - 16, buttonY, &g_mboxImage, 1,
                                 kButtonNormal, 0);
    if (added == 0) {
      added = g_messageButtons.Add(2, middle + 16, buttonY, &g_mboxImage, 2, kButtonNormal, 0);
    }
  }
  if (added == -1) return -1;
  w.previousButtons = g_curButtons;
  g_curButtons = &g_messageButtons;
  return 0;
}

i32 MessageWindowStep(i32 counter) {
  MessageWindowState& w = g_messageWindow;
  // Counter 0 only draws, so the window is shown for a frame before input can close it.
  if (counter != 0) {
    const u16 clicked = g_curButtons->ClickedId();
    const u16 keys = g_inputKeys;
    enum { kNothing, kYes, kNo } choice = kNothing;
    // Enter and the lone right button must match exactly, while Esc counts whatever else is held.
    // Keys are checked before clicks, and a button id other than 1 or 2 closes with no answer.
    if (keys == kInEnter) {
      choice = kYes;
    } else if ((keys & kInEsc) || keys == kInRight) {
      choice = kNo;
    } else if (clicked == 1) {
      choice = kYes;
    } else if (clicked == 2) {
      choice = kNo;
    } else if (clicked != 0) {
      CloseMessageWindow();
      return 1;
    }
    if (choice == kYes) {
      // Yes on an OK window plays SE 1 and leaves the answer unset. On Yes/No it sets the answer
      // and plays yesSe unless it is negative.
      if (w.type == kMessageOk) {
        PlaySe(kSeOk, 0);
      } else if (w.type == kMessageYesNo) {
        w.answer = kAnswerYes;
        if (w.yesSe >= 0) PlaySe(w.yesSe, 0);
      }
      CloseMessageWindow();
      return 1;
    }
    if (choice == kNo) {
      PlaySe(kSeNo, 0);
      w.answer = kAnswerNo;
      CloseMessageWindow();
      return 1;
    }
  }
  DrawWindow();
  if (w.draw) w.draw(counter);
  return 0;
}

void CloseMessageWindow() {
  MessageWindowState& w = g_messageWindow;
  g_messageButtons.Clear();
  if (!w.modal) {
    g_tasks.Resume(kTaskSceneDraw);
    g_tasks.Resume(kTaskSceneInput);
  }
  // Falls back to g_buttons when no buttons were current at open.
  g_curButtons = w.previousButtons ? w.previousButtons : &g_buttons;
  ResetInput();
}

int ShowMessageWindowModal(i32 y, u16 pictureFrame, u8 type, u32 userValue, i16 yesSe,
                           MessageDrawCallback draw) {
  if (OpenMessageWindow(y, pictureFrame, type, 1, userValue, yesSe, draw) == -1) return -1;
  i32 counter = 0;
  for (;;) {
    PollInput();
    UpdateCurrentButtons(g_mouseX, g_mouseY, g_inputKeys);
    if (!IsFrameDue()) {
      plat::SleepMs(1);
      if (PumpMessages() == -1) return -1;
      continue;
    }
    ConsumeClickLatches();
    const i32 closed = MessageWindowStep(counter++);
    DrawCursor(g_screen, g_mouseX, g_mouseY, 0, nullptr);
    if (PresentFrame(1) == -1) return -1;
    // The closing frame is still presented, then the loop ends before the hotkeys and the frame
    // count.
    if (closed == 1) break;
    HandleGlobalHotkeys(0);
    ++g_framesRun;
  }
  const int answer = g_messageWindow.answer;
  g_messageWindow.answer = kAnswerNone;
  return answer;
}
