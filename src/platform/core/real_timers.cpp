// Timers as dispatcher actions that first ask their shared state whether they may still fire.
#include "platform/core/real_timers.hpp"

#include <mutex>
#include <utility>

#include "platform/core/errors.hpp"
#include "platform/core/main_thread_dispatcher.hpp"

namespace sw {

// What a timer's handles and its queued action share: whether it still waits, and its callback until then.
struct TimerHandle::State {
  std::mutex mutex;
  bool waiting = true;
  std::function<void()> callback;

  // The callback, once, if the timer is still waiting; afterwards it waits no more.
  std::function<void()> Take() {
    std::lock_guard lock(mutex);
    waiting = false;
    return std::exchange(callback, {});
  }
};

void TimerHandle::Cancel() {
  if (!state_) return;
  // Destroyed outside the lock, since the callback's captures may start or cancel timers.
  std::function<void()> dropped = state_->Take();
}

bool TimerHandle::Waiting() const {
  if (!state_) return false;
  std::lock_guard lock(state_->mutex);
  return state_->waiting;
}

TimerHandle RealTimers::Start(double seconds, std::function<void()> callback, OwnerToken owner) {
  auto state = std::make_shared<TimerHandle::State>();
  state->callback = std::move(callback);
  // The owner is checked here rather than by the dispatcher, so that a timer whose owner went stops waiting.
  dispatcher_.PostAfter(seconds, [state, owner = std::move(owner)] {
    std::function<void()> fire = state->Take();
    if (!fire || !(owner.Unowned() || owner.Alive())) return;
    try {
      fire();
    } catch (const std::exception& e) {
      ReportCallbackError(owner.Path(), "timer", e.what());
    }
  });
  return TimerHandle(state);
}

}  // namespace sw
