/*
 * Tests a priority task list through plain callbacks that log which task ran and with what
 * counter, then return an answer the test set beforehand. Requests from QueueAdd and QueueRemove
 * are held and applied at the start of RunAll, or by ApplyRequests, in the order they were queued.
 * Within a run higher priorities go first and equal priorities keep their adding order. The
 * globals are shared by every test, so the fixture resets them before each one.
 */
#include "engine/task_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Call log and counter log that the callbacks fill; the order assertions compare against these.
std::vector<std::string> g_calls;
std::vector<i32> g_counters;
// Value each callback returns on its next call; a test sets it before RunAll to steer the list.
i32 g_answerA = 0, g_answerB = 0, g_answerC = 0;

i32 TaskA(i32 counter) {
  g_calls.push_back("A");
  g_counters.push_back(counter);
  return g_answerA;
}
i32 TaskB(i32 counter) {
  g_calls.push_back("B");
  g_counters.push_back(counter);
  return g_answerB;
}
i32 TaskC(i32 counter) {
  g_calls.push_back("C");
  g_counters.push_back(counter);
  return g_answerC;
}

// Fills only id, callback and priority, the three fields the tests vary.
TaskPayload Make(i32 id, TaskFn fn, i32 priority) {
  TaskPayload p;
  p.id = id;
  p.callback = fn;
  p.priority = priority;
  return p;
}

class TaskListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_calls.clear();
    g_counters.clear();
    g_answerA = g_answerB = g_answerC = 0;
  }
  TaskList list;
};

TEST_F(TaskListTest, EqualPrioritiesRunInOrderOfAdding) {
  list.QueueAdd(Make(1, TASK_FN(TaskA), 100));
  list.QueueAdd(Make(2, TASK_FN(TaskB), 200));
  list.QueueAdd(Make(3, TASK_FN(TaskC), 100));
  // The result 3 matches the three callbacks made in this run.
  EXPECT_EQ(list.RunAll(), 3);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"B", "A", "C"}));
}

TEST_F(TaskListTest, NegativePrioritiesCompareSigned) {
  // -5 has to run after 0; an unsigned comparison of priorities would put it first.
  list.QueueAdd(Make(1, TASK_FN(TaskA), -5));
  list.QueueAdd(Make(2, TASK_FN(TaskB), 0));
  list.RunAll();
  EXPECT_EQ(g_calls, (std::vector<std::string>{"B", "A"}));
}

TEST_F(TaskListTest, AddingReplacesTheTaskWithTheSameIdAtTheNextRun) {
  list.QueueAdd(Make(4, TASK_FN(TaskA), 100));
  list.RunAll();
  list.QueueAdd(Make(4, TASK_FN(TaskB), 100));
  EXPECT_EQ(list.size(), 1u);  // nothing changes before the next run
  list.RunAll();
  EXPECT_EQ(g_calls, (std::vector<std::string>{"A", "B"}));
  EXPECT_EQ(list.size(), 1u);
}

TEST_F(TaskListTest, AddWithoutCallbackOnlyRemoves) {
  list.QueueAdd(Make(4, TASK_FN(TaskA), 100));
  list.RunAll();
  // An empty TaskFn with an existing id removes that task and adds nothing, so only the first run
  // calls A.
  list.QueueAdd(Make(4, TaskFn{}, 100));
  list.RunAll();
  EXPECT_EQ(list.size(), 0u);
  EXPECT_EQ(g_calls.size(), 1u);
}

TEST_F(TaskListTest, RemoveAndAddOrderDecides) {
  struct Case {
    bool removeFirst;
    std::size_t expected;
  };
  // Each case builds its own list so both orders start from the same state: remove then add leaves
  // the new task (size 1), add then remove leaves none (size 0).
  for (const Case c : {Case{true, 1u}, Case{false, 0u}}) {
    TaskList l;
    l.QueueAdd(Make(5, TASK_FN(TaskA), 200));
    l.RunAll();
    if (c.removeFirst) {
      l.QueueRemove(5);
      l.QueueAdd(Make(5, TASK_FN(TaskB), 200));
    } else {
      l.QueueAdd(Make(5, TASK_FN(TaskB), 200));
      l.QueueRemove(5);
    }
    l.ApplyRequests();
    EXPECT_EQ(l.size(), c.expected) << c.removeFirst;
  }
}

TEST_F(TaskListTest, AnswerOneRemovesTheTaskAndSkipsTheNextForThisRun) {
  list.QueueAdd(Make(1, TASK_FN(TaskA), 300));
  list.QueueAdd(Make(2, TASK_FN(TaskB), 200));
  list.QueueAdd(Make(3, TASK_FN(TaskC), 100));
  // Answer 1 from B removes B, and C, the next task, is skipped in this run but stays listed, so
  // the second run calls A and then C.
  g_answerB = 1;
  list.RunAll();
  EXPECT_EQ(g_calls, (std::vector<std::string>{"A", "B"}));
  g_calls.clear();
  list.RunAll();
  EXPECT_EQ(g_calls, (std::vector<std::string>{"A", "C"}));
}

TEST_F(TaskListTest, CounterFollowsTheAnswers) {
  list.QueueAdd(Make(1, TASK_FN(TaskA), 0));
  // The last answer raises the counter to 2, but no later run shows that value.
  const i32 answers[] = {0, 3, 0, 7, 0};
  for (i32 a : answers) {
    g_answerA = a;
    list.RunAll();
  }
  // 0 -> 1, 3 -> 0, 0 -> 1, 7 -> unchanged, 0 -> 2
  EXPECT_EQ(g_counters, (std::vector<i32>{0, 1, 0, 1, 1}));
}

TEST_F(TaskListTest, FailureStopsTheRun) {
  list.QueueAdd(Make(1, TASK_FN(TaskA), 300));
  list.QueueAdd(Make(2, TASK_FN(TaskB), 200));
  // -1 from the first task stops the run before B is called, and RunAll passes the -1 back.
  g_answerA = -1;
  EXPECT_EQ(list.RunAll(), -1);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"A"}));
}

// Lets ResumesC reach the fixture's list from inside a callback; the test that uses it sets it
// first.
TaskList* g_listUnderTest = nullptr;

i32 ResumesC(i32) {
  g_calls.push_back("S");
  g_listUnderTest->Resume(3);
  return 0;
}

TEST_F(TaskListTest, SuspensionKeepsCounterAndResumeActsInTheSameRun) {
  g_listUnderTest = &list;
  list.QueueAdd(Make(3, TASK_FN(TaskC), 100));
  list.RunAll();
  // C has run once with counter 0, and its answer 0 raised the counter to 1; while suspended, the
  // next run skips it.
  list.Suspend(3);
  list.RunAll();
  EXPECT_EQ(g_calls, (std::vector<std::string>{"C"}));
  // Priority 200 puts task 9 ahead of C, so its Resume takes effect before the walk reaches C in
  // the same run; C then sees counter 1, kept through the suspension.
  list.QueueAdd(Make(9, TASK_FN(ResumesC), 200));
  list.RunAll();  // the earlier task resumes the later one within the run
  EXPECT_EQ(g_calls, (std::vector<std::string>{"C", "S", "C"}));
  EXPECT_EQ(g_counters, (std::vector<i32>{0, 1}));
}

TEST_F(TaskListTest, UnknownIdsAreIgnored) {
  // Suspend, Resume and RemoveById with an id never added do nothing, and a run of the empty list
  // returns 0.
  list.Suspend(42);
  list.Resume(42);
  list.RemoveById(42);
  EXPECT_EQ(list.FindById(42), nullptr);
  EXPECT_EQ(list.RunAll(), 0);
}

}  // namespace
