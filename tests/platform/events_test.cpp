/*
 * Tests the platform event queue, message boxes and backend switching against a FakePlatform. Each
 * test constructs the fake first, so it becomes the current backend for the calls that follow.
 * Events posted directly or made by the fake's key and click helpers go into one queue. PeekEvent
 * reads that queue in posting order, and it pumps the fake (counted in pumps, hooked by onPump)
 * before it looks. Message boxes take the fake's queued answers in order and are recorded in its
 * boxes list.
 */
#include "platform/events.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "platform/clock.h"
#include "platform/fake/fake_platform.h"
#include "platform/keys.h"
#include "platform/msgbox.h"

namespace {

// Builds an event with just its type and code set.
plat::Event Of(plat::EventType type, int code = 0) {
  plat::Event event;
  event.type = type;
  event.code = code;
  return event;
}

TEST(EventQueueTest, FirstInFirstOutAndPeekKeeps) {
  plat::FakePlatform fake;
  plat::PostEvent(Of(plat::EventType::Paint));
  plat::PostQuit(7);
  plat::Event event;
  // A peek with false leaves the event queued, so the next peek with true returns the same Paint
  // before Quit is reached.
  ASSERT_TRUE(plat::PeekEvent(&event, false));
  EXPECT_EQ(event.type, plat::EventType::Paint);
  ASSERT_TRUE(plat::PeekEvent(&event, true));
  EXPECT_EQ(event.type, plat::EventType::Paint);
  ASSERT_TRUE(plat::PeekEvent(&event, true));
  EXPECT_EQ(event.type, plat::EventType::Quit);
  EXPECT_EQ(event.code, 7);
  EXPECT_FALSE(plat::PeekEvent(&event, true));
  // Four peeks were made and each pumps the fake at least once, so the count cannot be below four.
  EXPECT_GE(fake.pumps, 4);
}

TEST(EventQueueTest, ClearDropsEverything) {
  plat::FakePlatform fake;
  fake.Press(plat::kKeyEsc);
  fake.Click(10, 20);
  plat::ClearEvents();
  // PeekEvent takes a null event when it only needs to ask whether anything is queued.
  EXPECT_FALSE(plat::PeekEvent(nullptr, false));
}

TEST(EventQueueTest, SystemEventsArePulledInByPeek) {
  plat::FakePlatform fake;
  fake.onPump = [&] {
    // The queue is empty when the peek starts, so the Activate posted from inside the first pump
    // is what that same peek returns.
    if (fake.pumps == 1) plat::PostEvent(Of(plat::EventType::Activate, 1));
  };
  plat::Event event;
  ASSERT_TRUE(plat::PeekEvent(&event, true));
  EXPECT_EQ(event.type, plat::EventType::Activate);
}

TEST(EventQueueTest, OnlyTheUiThreadPumps) {
  plat::FakePlatform fake;
  // A peek from a thread other than the test's own reads the queue without pumping, so the fake
  // counts no pump.
  std::thread other([] { plat::PeekEvent(nullptr, false); });
  other.join();
  EXPECT_EQ(fake.pumps, 0);
}

TEST(EventQueueTest, PostFromAnotherThreadWakesWaitEvent) {
  plat::FakePlatform fake;
  std::atomic<bool> posted{false};
  std::thread poster([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    posted = true;
    plat::PostEvent(Of(plat::EventType::User, 42));
  });
  // Nothing is queued yet, so WaitEvent blocks until the poster's PostEvent about 30 ms later; the
  // posted flag shows it did not return early.
  plat::WaitEvent();
  EXPECT_TRUE(posted);
  plat::Event event;
  ASSERT_TRUE(plat::PeekEvent(&event, true));
  EXPECT_EQ(event.type, plat::EventType::User);
  EXPECT_EQ(event.code, 42);
  poster.join();
}

TEST(EventQueueTest, WaitEventReturnsAtOnceWhenSomethingIsQueued) {
  plat::FakePlatform fake;
  plat::PostEvent(Of(plat::EventType::Paint));
  // With an event already queued WaitEvent must not block, and the event stays queued for the peek
  // that follows.
  plat::WaitEvent();
  EXPECT_TRUE(plat::PeekEvent(nullptr, false));
}

TEST(MessageBoxTest, TextsAreConvertedAndWorkerBoxesAreShownByTheUiThread) {
  plat::FakePlatform fake;
  fake.answers = {plat::BoxAnswer::Yes, plat::BoxAnswer::No};
  // The texts are passed in the program's byte encoding, and the fake records them after
  // conversion, as checked below.
  EXPECT_EQ(plat::ShowMessageBox(0x81, "\x83\x4a", "\x95\x5c"), plat::BoxAnswer::Yes);
  std::atomic<bool> done{false};
  plat::BoxAnswer workerAnswer = plat::BoxAnswer::Closed;
  std::thread worker([&] {
    workerAnswer = plat::ShowMessageBox(1, "w", "c");
    done = true;
  });
  // The worker's box is served by this thread while it keeps peeking; the ten-second deadline
  // stops the loop from spinning forever if the worker never finishes.
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!done && std::chrono::steady_clock::now() < until) plat::PeekEvent(nullptr, false);
  worker.join();
  EXPECT_EQ(workerAnswer, plat::BoxAnswer::No);
  ASSERT_EQ(fake.boxes.size(), 2u);
  EXPECT_EQ(fake.boxes[0].type, 0x81);
  EXPECT_EQ(fake.boxes[0].text, "カ");
  EXPECT_EQ(fake.boxes[0].caption, "表");
  EXPECT_EQ(fake.boxes[1].text, "w");
  // Both queued answers are used up, so a third box gets Closed.
  EXPECT_EQ(plat::ShowMessageBox(0, "none left", ""), plat::BoxAnswer::Closed);
}

TEST(BackendTest, FakeIsInstalledAndThePreviousOneRestored) {
  // Each FakePlatform installs itself on construction and puts back the backend it replaced on
  // destruction, so nested fakes unwind in reverse order.
  plat::Backend* before = &plat::CurrentBackend();
  {
    plat::FakePlatform outer;
    {
      plat::FakePlatform inner;
      EXPECT_EQ(&plat::CurrentBackend(), &inner);
      inner.now = 5;
      // SleepMs advances the fake clock instead of waiting: now goes from 5 to 15, and slept adds
      // up the 10 ms.
      plat::SleepMs(10);
      EXPECT_EQ(plat::NowMs(), 15u);
      EXPECT_EQ(inner.slept, 10u);
    }
    EXPECT_EQ(&plat::CurrentBackend(), &outer);
  }
  EXPECT_EQ(&plat::CurrentBackend(), before);
}

}  // namespace
