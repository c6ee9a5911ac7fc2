// The frame task list: small callbacks run once per frame, highest priority first, each with its
// own counter. Adding and removing are queued and applied at the start of the next run.
#pragma once

#include <list>

#include "engine/types.h"

using TaskCallback = i32 (*)(i32 counter);

// A task body with its name; the name is what scripted runs and the event log see.
struct TaskFn {
  TaskCallback fn = nullptr;
  const char* name = nullptr;
};
#define TASK_FN(f) (TaskFn{&(f), #f})

// The part of a task that callers fill and the list copies.
struct TaskPayload {
  i32 id = 0;
  TaskFn callback;
  i32 priority = 0;
  i32 counter = 0;
  u16 flags = 0;  // bit 0: suspended
};

constexpr u16 kTaskSuspended = 1;

// Task ids and priorities in use.
enum TaskId : i32 {
  kTaskHotkeys = -1,
  kTaskCursor = 1,
  kTaskStageClear = 2,
  kTaskMessageWindow = 3,
  kTaskSceneDraw = 4,
  kTaskSceneInput = 5,
};
enum TaskPriority : i32 {
  kPriorityHotkeys = 0,
  kPriorityCursor = 10,
  kPriorityStageClear = 20,
  kPriorityMessageWindow = 50,
  kPrioritySceneDraw = 100,
  kPrioritySceneInput = 200,
};

class TaskList {
 public:
  // Deferred requests; 0, or -1 when no memory.
  int QueueAdd(const TaskPayload& payload);
  int QueueRemove(i32 id);
  int QueueRequest(u8 kind, const TaskPayload* payload);  // kind 1 add, 0 remove

  // Applies the requests, then runs every task once. The number of tasks visited, or -1 when a
  // task failed (or a request could not be applied).
  int RunAll();
  int ApplyRequests();

  void Suspend(i32 id);
  void Resume(i32 id);
  TaskPayload* FindById(i32 id);
  // True when the last queued request for the id adds a task with a callback.
  bool IsAddQueued(i32 id) const;
  TaskPayload* FindByFunction(TaskCallback fn);
  void RemoveById(i32 id);
  void RemoveByFunction(TaskCallback fn);
  void RemoveAll();
  int InsertByPriority(const TaskPayload& payload);

  std::size_t size() const;
  std::size_t pendingRequests() const { return requests_.size(); }

 private:
  struct Node {
    TaskPayload task;
    bool removed = false;  // removed while the list was running; unlinked after the run
  };
  struct Request {
    u8 kind = 0;
    bool hasPayload = false;
    TaskPayload task;
  };

  std::list<Node>::iterator FindNode(i32 id);
  void Unlink(std::list<Node>::iterator it);
  void ReportSceneTasks();

  std::list<Node> tasks_;
  std::list<Request> requests_;
  bool running_ = false;
  const char* reported_[2] = {"none", "none"};  // names of tasks 4 and 5 last reported
};

extern TaskList g_tasks;
