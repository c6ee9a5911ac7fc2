/*
 * Keeps the frame's tasks in a list ordered by priority. The list changes through queued requests,
 * which RunAll applies before calling each live task once. Removal during a run only marks a node,
 * because the run still holds iterators. Marked nodes are hidden from searches and erased when the
 * run ends. After requests, runs and removals, the names of the tasks with ids 4 and 5 go to the
 * platform whenever they change.
 */
#include "engine/task_list.h"

#include <cstring>
#include <new>

#include "engine/mem_fail.h"
#include "platform/script.h"

TaskList g_tasks;

int TaskList::QueueRequest(u8 kind, const TaskPayload* payload) {
  try {
    // With no payload, the request carries the default payload: id 0 and no callback.
    Request request;
    request.kind = kind;
    if (payload) {
      request.hasPayload = true;
      request.task = *payload;
    }
    requests_.push_back(request);
  } catch (const std::bad_alloc&) {
    NoteAllocFailure();
    return -1;
  }
  return 0;
}

int TaskList::QueueAdd(const TaskPayload& payload) { return QueueRequest(1, &payload); }

int TaskList::QueueRemove(i32 id) {
  // Only the id is set, so ApplyRequests removes by id rather than by function.
  TaskPayload payload;
  payload.id = id;
  return QueueRequest(0, &payload);
}

std::list<TaskList::Node>::iterator TaskList::FindNode(i32 id) {
  for (auto it = tasks_.begin(); it != tasks_.end(); ++it) {
    if (!it->removed && it->task.id == id) return it;
  }
  return tasks_.end();
}

void TaskList::Unlink(std::list<Node>::iterator it) {
  if (running_) {
    it->removed = true;  // the run in progress still holds iterators into the list
  } else {
    tasks_.erase(it);
  }
}

int TaskList::InsertByPriority(const TaskPayload& payload) {
  auto same = FindNode(payload.id);
  if (same != tasks_.end()) Unlink(same);
  // An add whose callback is null only removes the task with the same id.
  if (!payload.callback.fn) return 0;
  // The new task goes after every entry of equal or higher priority. With 200, 100, 100, a new 100
  // lands fourth, so equal priorities keep their arrival order.
  auto it = tasks_.begin();
  while (it != tasks_.end() && (it->removed || it->task.priority >= payload.priority)) ++it;
  try {
    Node node;
    node.task = payload;
    tasks_.insert(it, node);
  } catch (const std::bad_alloc&) {
    NoteAllocFailure();
    return -1;
  }
  return 0;
}

int TaskList::ApplyRequests() {
  int result = 0;
  while (!requests_.empty()) {
    Request& request = requests_.front();
    if (request.kind == 1) {
      if (InsertByPriority(request.task) == -1) {
        result = -1;
        break;  // the remaining requests stay queued
      }
    } else if (request.hasPayload && request.task.callback.fn) {
      RemoveByFunction(request.task.callback.fn);
    } else {
      RemoveById(request.task.id);
    }
    requests_.pop_front();
  }
  ReportSceneTasks();
  return result;
}

int TaskList::RunAll() {
  if (ApplyRequests() == -1) return -1;
  int visited = 0;
  int result = 0;
  running_ = true;
  for (auto it = tasks_.begin(); it != tasks_.end();) {
    if (it->removed) {
      ++it;
      continue;
    }
    // Suspended and callback-less tasks are counted too. The task skipped after an answer of 1 is
    // not.
    ++visited;
    Node& node = *it;
    if (!node.task.callback.fn || (node.task.flags & kTaskSuspended)) {
      ++it;
      continue;
    }
    // An answer of 0 adds one to the counter and 3 subtracts one. An answer of 1 removes the task,
    // -1 ends the run, and any other answer leaves the counter alone.
    const i32 answer = node.task.callback.fn(node.task.counter);
    if (answer == -1) {
      result = -1;
      break;
    }
    if (node.removed) {  // the task removed itself while it ran
      ++it;
      continue;
    }
    if (answer == 0) {
      ++node.task.counter;
    } else if (answer == 3) {
      --node.task.counter;
    } else if (answer == 1) {
      node.removed = true;
      ++it;
      // The task that followed is skipped for this run.
      while (it != tasks_.end() && it->removed) ++it;
      if (it != tasks_.end()) ++it;
      continue;
    }
    ++it;
  }
  // The flag is cleared before the sweep, so later removals erase at once.
  running_ = false;
  tasks_.remove_if([](const Node& n) { return n.removed; });
  ReportSceneTasks();
  return result == -1 ? -1 : visited;
}

void TaskList::Suspend(i32 id) {
  auto it = FindNode(id);
  if (it != tasks_.end()) it->task.flags |= kTaskSuspended;
}

void TaskList::Resume(i32 id) {
  auto it = FindNode(id);
  if (it != tasks_.end()) it->task.flags &= static_cast<u16>(~kTaskSuspended);
}

TaskPayload* TaskList::FindById(i32 id) {
  auto it = FindNode(id);
  return it == tasks_.end() ? nullptr : &it->task;
}

bool TaskList::IsAddQueued(i32 id) const {
  // Requests are searched newest first, and payload-less ones are passed over. A later remove for
  // the same id makes the answer false.
  for (auto it = requests_.rbegin(); it != requests_.rend(); ++it) {
    if (!it->hasPayload || it->task.id != id) continue;
    return it->kind == 1 && it->task.callback.fn != nullptr;
  }
  return false;
}

TaskPayload* TaskList::FindByFunction(TaskCallback fn) {
  for (Node& node : tasks_) {
    if (!node.removed && node.task.callback.fn == fn) return &node.task;
  }
  return nullptr;
}

void TaskList::RemoveById(i32 id) {
  auto it = FindNode(id);
  if (it != tasks_.end()) Unlink(it);
  ReportSceneTasks();
}

void TaskList::RemoveByFunction(TaskCallback fn) {
  for (auto it = tasks_.begin(); it != tasks_.end(); ++it) {
    if (!it->removed && it->task.callback.fn == fn) {
      Unlink(it);
      break;
    }
  }
  ReportSceneTasks();
}

void TaskList::RemoveAll() {
  for (auto it = tasks_.begin(); it != tasks_.end();) {
    // The next node is taken first, because erasing invalidates the current one.
    auto next = std::next(it);
    Unlink(it);
    it = next;
  }
  ReportSceneTasks();
}

std::size_t TaskList::size() const {
  std::size_t n = 0;
  for (const Node& node : tasks_) n += node.removed ? 0 : 1;
  return n;
}

void TaskList::ReportSceneTasks() {
  for (int i = 0; i < 2; ++i) {
    const i32 id = kTaskSceneDraw + i;
    TaskPayload* task = FindById(id);
    const char* name = task && task->callback.name ? task->callback.name : "none";
    // Pointers are compared first, then text, so an unchanged name is not reported again.
    if (reported_[i] == name || (reported_[i] && std::strcmp(reported_[i], name) == 0)) continue;
    reported_[i] = name;
    plat::NoteTask(id, name);
  }
}
