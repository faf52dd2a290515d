// Actions handed over from any thread, run on the main thread in the input phase of a frame.
#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

#include "platform/core/ref.hpp"

namespace sw {

// Queues actions from any thread and runs them on the main thread when RunDue is called, once a frame; an
// action may wait a number of real seconds first, and one tied to an owner is dropped once the owner is gone.
class MainThreadDispatcher {
 public:
  using Action = std::function<void()>;
  // Real seconds from any fixed start; it must be safe to call from any thread.
  using RealSeconds = std::function<double()>;

  // Keeps time with the monotonic system clock, or with `realSeconds` when given (tests).
  explicit MainThreadDispatcher(RealSeconds realSeconds = {});

  // Thread-safe. The action runs at the first RunDue that begins at least `delaySeconds` later; an action
  // posted from inside RunDue runs at the next one at the earliest.
  void Post(Action action, OwnerToken owner = {}) { PostAfter(0, std::move(action), std::move(owner)); }
  void PostAfter(double delaySeconds, Action action, OwnerToken owner = {});

  // Main thread only. Runs every action that is due, earliest first and in posting order among equals, and
  // drops those whose owner is gone. An action that throws is reported and the rest still run. Returns how
  // many ran.
  int RunDue();

  // Actions waiting, their owners alive or not. Thread-safe.
  size_t Pending() const;
  double Now() const { return realSeconds_(); }

 private:
  // One queued action, due at `due` real seconds; `order` keeps posting order among equal times.
  struct Entry {
    double due;
    uint64_t order;
    Action action;
    OwnerToken owner;
  };

  RealSeconds realSeconds_;
  mutable std::mutex mutex_;
  std::vector<Entry> queue_;
  uint64_t nextOrder_ = 0;
};

}  // namespace sw
