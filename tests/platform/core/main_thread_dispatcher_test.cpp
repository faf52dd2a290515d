/*
 * Checks a queue that takes actions from other threads or for a later time and runs them when the
 * main thread calls RunDue. Post makes an action due at once, PostAfter after a delay in the
 * clock's seconds, and an owner token drops the action if its owner has died by then. RunDue
 * returns how many actions it ran, and Pending tells how many still wait. Two tests move the clock
 * by hand to place actions exactly before or after their due time; the last uses the default clock
 * and real threads.
 */
#include "platform/core/main_thread_dispatcher.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>

#include "support/error_guard.hpp"

namespace sw {
namespace {

// Something that actions can be tied to.
struct Owner : Anchored {};

// A dispatcher on a hand-moved clock, with a log of what ran.
struct ManualDispatcher {
  double now = 100;
  // The clock reads this object's own field through the captured pointer, so the object must stay
  // in place while its dispatcher is in use.
  MainThreadDispatcher dispatcher{[this] { return now; }};
  std::string log;
  // Returns an action that holds its own copy of the text; nothing is logged until the dispatcher
  // runs it.
  auto Note(std::string text) {
    return [this, text] { log += text; };
  }
};

TEST(MainThreadDispatcherTest, RunsDueActionsInTimeThenPostingOrder) {
  ManualDispatcher m;
  m.dispatcher.PostAfter(2, m.Note("late "));
  m.dispatcher.Post(m.Note("a "));
  m.dispatcher.PostAfter(1, m.Note("one "));
  m.dispatcher.Post([&] {
    m.log += "b ";
    m.dispatcher.Post(m.Note("posted-inside "));  // waits for the next frame
  });
  m.dispatcher.PostAfter(-5, m.Note("c "));  // a negative delay is no delay
  // Only a, b and c are due at time 100. The action posted from inside b is left for the next
  // call, so an action that reposts itself can't keep one call going forever.
  EXPECT_EQ(m.dispatcher.RunDue(), 3);
  EXPECT_EQ(m.log, "a b c ");
  // At 100.999 the one-second action, due at 101, must still wait.
  m.now += 0.999;
  m.log.clear();
  EXPECT_EQ(m.dispatcher.RunDue(), 1);
  EXPECT_EQ(m.log, "posted-inside ");
  // Both delayed actions are now due. They run by due time, 101 before 102, although "late" was
  // posted first.
  m.now += 5;
  m.log.clear();
  m.dispatcher.RunDue();
  EXPECT_EQ(m.log, "one late ");
  EXPECT_EQ(m.dispatcher.Pending(), 0u);
}

TEST(MainThreadDispatcherTest, DropsActionsWhoseOwnerIsGoneAndReportsOnesThatThrow) {
  test::ExpectEngineErrors(1);
  ManualDispatcher m;
  auto kept = std::make_unique<Owner>();
  auto gone = std::make_unique<Owner>();
  m.dispatcher.Post(m.Note("kept "), OwnerToken(*kept));
  m.dispatcher.Post(m.Note("gone "), OwnerToken(*gone));
  m.dispatcher.PostAfter(1, m.Note("gone-later "), OwnerToken(*gone));
  m.dispatcher.Post([] { throw std::runtime_error("boom"); });
  m.dispatcher.Post(m.Note("after-throw "));
  // The owner dies after its actions were queued, so the check has to happen when they come up and
  // not when they are posted.
  gone.reset();
  int errorsBefore = ErrorCount();
  ::testing::internal::CaptureStderr();
  // The action that throws counts as run, and the one after it still runs; the dropped one is not
  // counted.
  EXPECT_EQ(m.dispatcher.RunDue(), 3);
  std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(m.log, "kept after-throw ");
  EXPECT_EQ(ErrorCount(), errorsBefore + 1);
  EXPECT_NE(err.find("boom"), std::string::npos) << err;
  // The delayed action of the dead owner would be due at 101. It is dropped without an error and
  // leaves the queue empty.
  m.now += 2;
  EXPECT_EQ(m.dispatcher.RunDue(), 0);
  EXPECT_EQ(m.dispatcher.Pending(), 0u);
}

TEST(MainThreadDispatcherTest, ActionsFromManyThreadsEachRunOnceOnTheMainThread) {
  constexpr int kThreads = 4;
  constexpr int kPerThread = 2000;
  MainThreadDispatcher dispatcher;
  const auto mainId = std::this_thread::get_id();
  // Starts at -1 so that action 0 is the expected first. This and the plain counters below need no
  // lock, because the threads only post: the actions that touch them run inside RunDue.
  std::vector<int> lastSeen(kThreads, -1);
  int ran = 0;
  bool offMain = false, outOfOrder = false;
  std::vector<std::thread> posters;
  for (int t = 0; t < kThreads; ++t) {
    // The thread number is captured by value, since the loop changes t while the thread runs.
    posters.emplace_back([&, t] {
      for (int i = 0; i < kPerThread; ++i) {
        dispatcher.Post([&, t, i] {
          offMain |= std::this_thread::get_id() != mainId;
          // Order is checked for each posting thread by itself; how the threads interleave is left
          // open. A skipped or repeated action breaks the sequence too.
          outOfOrder |= i != lastSeen[t] + 1;
          lastSeen[t] = i;
          ++ran;
        });
      }
    });
  }
  while (ran < kThreads * kPerThread) dispatcher.RunDue();  // frames go on while the threads post
  for (auto& poster : posters) poster.join();
  // One more run after the threads have ended: an action left in the queue to run twice would push
  // the count past 8000.
  dispatcher.RunDue();
  EXPECT_EQ(ran, kThreads * kPerThread);
  EXPECT_FALSE(offMain);
  EXPECT_FALSE(outOfOrder);
}

}  // namespace
}  // namespace sw
