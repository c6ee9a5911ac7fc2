// Stand-in for the title until the scenes are built: a cleared screen that waits.
#include "engine/display.h"
#include "engine/task_list.h"
#include "game/base/title_scene.h"

namespace {

i32 DrawBlankScene(i32) {
  ClearScreen();
  return 0;
}

}  // namespace

i32 EnterTitleScene(i32) {
  TaskPayload draw;
  draw.id = kTaskSceneDraw;
  draw.callback = TASK_FN(DrawBlankScene);
  draw.priority = kPrioritySceneDraw;
  return g_tasks.QueueAdd(draw) == -1 ? -1 : 1;
}
