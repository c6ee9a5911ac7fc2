// Small helpers of the scenes between the title and the base: queuing their frame tasks and
// copying the back buffer onto the screen.
#pragma once

#include "engine/task_list.h"
#include "engine/types.h"

// Queues a frame task (applied at the start of the next run); 0, or -1 when out of memory.
int QueueSceneTask(i32 id, TaskFn callback, i32 priority);
// Draws frame `picture` of the scene picture with its bottom edge on the screen's bottom, at x 0.
void DrawBottomAligned(i32 picture);
