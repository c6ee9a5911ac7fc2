/*
 * Drives the message loop's frame step. The first call prepares colours, input and screen,
 * presents a blank frame, and queues the hotkey and title-scene tasks. Later calls run one frame
 * each.
 */
#include "engine/colour_tables.h"
#include "engine/display.h"
#include "engine/frame_step.h"
#include "engine/input.h"
#include "engine/scene_counter.h"
#include "engine/task_list.h"
#include "game/base/title_scene.h"
#include "program/first_frame.h"

int FirstFrame() {
  BuildColourTables();
  ResetInput();
  IsFrameDue();
  g_frameTicks = 0;
  ClearScreen();
  if (PresentFrame(1) == -1) return -1;
  g_frameStepState = 1;
  g_sceneCounter = 0;
  // Tasks left from any earlier run are dropped before the two are queued.
  g_tasks.RemoveAll();
  TaskPayload hotkeys;
  hotkeys.id = kTaskHotkeys;
  hotkeys.callback = TASK_FN(HandleGlobalHotkeys);
  hotkeys.priority = kPriorityHotkeys;
  if (g_tasks.QueueAdd(hotkeys) == -1) return -1;
  TaskPayload title;
  title.id = kTaskSceneDraw;
  title.callback = TASK_FN(EnterTitleScene);
  title.priority = kPrioritySceneDraw;
  if (g_tasks.QueueAdd(title) == -1) return -1;
  return 0;
}


int FrameStep() {
  if (g_frameStepState == 0) return FirstFrame();
  if (g_frameStepState == 1) return RunFrame();
  // Any other state ends the program.
  return -1;
}
