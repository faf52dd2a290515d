// Timers in real seconds, unaffected by time scale, whose callbacks run on the main thread.
#pragma once

#include <functional>
#include <memory>

#include "platform/core/ref.hpp"

namespace sw {

class MainThreadDispatcher;

// A started timer. Cancelling stops a waiting timer from firing and lets its callback go; once it has fired or
// been cancelled, Cancel does nothing. Copies share the one timer.
class TimerHandle {
 public:
  struct State;

  TimerHandle() = default;
  explicit TimerHandle(std::shared_ptr<State> state) : state_(std::move(state)) {}
  void Cancel();
  // True until the timer has fired or been cancelled.
  bool Waiting() const;

 private:
  std::shared_ptr<State> state_;
};

// Starts cancellable timers whose callbacks the dispatcher runs on the main thread once they are due.
class RealTimers {
 public:
  explicit RealTimers(MainThreadDispatcher& dispatcher) : dispatcher_(dispatcher) {}

  // Thread-safe. Calls `callback` on the main thread, in the first RunDue at least `seconds` of real time from
  // now, unless cancelled first or the owner is gone.
  TimerHandle Start(double seconds, std::function<void()> callback, OwnerToken owner = {});

 private:
  MainThreadDispatcher& dispatcher_;
};

}  // namespace sw
