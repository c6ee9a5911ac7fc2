// Stand-in until the ending scene is built: it goes straight back to the base, as the ending does
// when it is over.
#include "engine/task_list.h"
#include "game/base/base_scene.h"
#include "game/base/ending_scene.h"

i32 EnterEndingScene(i32) {
  g_sceneHandover.entryCode = ENTRY_FROM_BATTLE;
  TaskPayload task;
  task.id = kTaskSceneDraw;
  task.callback = TASK_FN(EnterBaseScene);
  task.priority = kPrioritySceneDraw;
  return g_tasks.QueueAdd(task) == -1 ? -1 : 1;
}
