/*
 * Checks one-shot timers started on a MainThreadDispatcher, against a clock that the tests advance
 * by hand. Pass adds to the number that the dispatcher's clock lambda returns, then has the
 * dispatcher run what is due, so no test waits in real time. The tests then read a counter or log
 * written by the callbacks, and what the handles report.
 */
#include "platform/core/real_timers.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "platform/core/main_thread_dispatcher.hpp"

namespace sw {
namespace {

// Something that actions can be tied to.
struct Owner : Anchored {};

// Timers on a dispatcher whose real clock the test moves by hand.
struct RealTimersTest : ::testing::Test {
  // Keep this member order: the clock lambda reads now, and timers is built on the dispatcher.
  double now = 0;
  MainThreadDispatcher dispatcher{[this] { return now; }};
  RealTimers timers{dispatcher};
  void Pass(double seconds) {
    now += seconds;
    dispatcher.RunDue();
  }
};

TEST_F(RealTimersTest, FiresOnceWhenDueAndThenIgnoresCancel) {
  int fired = 0;
  TimerHandle handle = timers.Start(1.5, [&] { ++fired; });
  EXPECT_TRUE(handle.Waiting());
  Pass(1.4);
  EXPECT_EQ(fired, 0);
  Pass(0.1);
  EXPECT_EQ(fired, 1);
  EXPECT_FALSE(handle.Waiting());
  handle.Cancel();
  Pass(10);
  EXPECT_EQ(fired, 1);
  TimerHandle().Cancel();  // an empty handle does nothing
}

TEST_F(RealTimersTest, CancelledTimersNeverFireAndLetTheirCallbackGo) {
  auto captured = std::make_shared<int>(0);
  std::weak_ptr<int> watch = captured;
  TimerHandle handle = timers.Start(1, [captured] { ++*captured; });
  // The callback's capture must be the last owner, or watch could not show that cancelling
  // released it.
  captured.reset();
  TimerHandle copy = handle;
  copy.Cancel();
  EXPECT_TRUE(watch.expired());
  EXPECT_FALSE(handle.Waiting());
  handle.Cancel();
  Pass(2);
  EXPECT_EQ(dispatcher.Pending(), 0u);
}

TEST_F(RealTimersTest, CallbacksCancelOtherTimersDueInTheSameFrameAndThemselves) {
  std::string log;
  TimerHandle second, self;
  // Capturing the handles by reference works because no callback runs before Pass, when all three
  // are assigned.
  TimerHandle first = timers.Start(1, [&] {
    log += "first ";
    second.Cancel();
    first.Cancel();  // already firing: nothing happens
  });
  second = timers.Start(1, [&] { log += "second "; });
  self = timers.Start(1, [&] {
    log += "self ";
    self.Cancel();
  });
  Pass(1);
  EXPECT_EQ(log, "first self ");
  EXPECT_FALSE(second.Waiting());
}

TEST_F(RealTimersTest, ATimerWhoseOwnerIsGoneDoesNotFire) {
  auto gone = std::make_unique<Owner>();
  Owner alive;
  std::string log;
  TimerHandle dropped = timers.Start(
      1, [&] { log += "gone "; }, OwnerToken(*gone));
  timers.Start(
      1, [&] { log += "alive "; }, OwnerToken(alive));
  gone.reset();
  Pass(1);
  EXPECT_EQ(log, "alive ");
  EXPECT_FALSE(dropped.Waiting());
}

}  // namespace
}  // namespace sw
