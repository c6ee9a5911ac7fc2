/*
 * Queues frame tasks and draws scene frames against the screen's bottom edge.
 */
#include "game/scene/scene_tasks.h"

#include "engine/ck12.h"
#include "engine/surface.h"

int QueueSceneTask(i32 id, TaskFn callback, i32 priority) {
  TaskPayload task;
  task.id = id;
  task.callback = callback;
  task.priority = priority;
  return g_tasks.QueueAdd(task);
}

void DrawBottomAligned(i32 picture) {
  K12Frame frame;
  // A frame that GetFrame cannot find draws nothing.
  if (!g_sceneImage.GetFrame(picture, &frame)) return;
  // A frame 100 rows high lands at y 380.
  g_sceneImage.DrawClipped(g_screen, g_screen, 0, 480 - frame.height, picture);
}
