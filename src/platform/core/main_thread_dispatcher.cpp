// The main-thread queue: a locked list, taken apart outside the lock so that actions may post again.
#include "platform/core/main_thread_dispatcher.hpp"

#include <algorithm>
#include <chrono>
#include <exception>

#include "platform/core/errors.hpp"

namespace sw {
namespace {
// Holds actions posted from any thread until they are due, then runs them on the thread that calls
// RunDue. The mutex guards the queue and the order counter. Due entries move to a local list
// first, so actions run unlocked and may post again without deadlock.
double SteadySeconds() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}
}  // namespace

MainThreadDispatcher::MainThreadDispatcher(RealSeconds realSeconds)
    : realSeconds_(realSeconds ? std::move(realSeconds) : RealSeconds(SteadySeconds)) {}

void MainThreadDispatcher::PostAfter(double delaySeconds, Action action, OwnerToken owner) {
  if (!action) return;
  double due = realSeconds_() + std::max(0.0, delaySeconds);
  std::lock_guard lock(mutex_);
  queue_.push_back({due, nextOrder_++, std::move(action), std::move(owner)});
}

int MainThreadDispatcher::RunDue() {
  std::vector<Entry> due;
  {
    double now = realSeconds_();
    std::lock_guard lock(mutex_);
    // Waiting entries go to the front and due ones to the back, so the erase below only cuts off
    // the tail: with now at 5, due times 4, 7, 5 become 7, 4, 5.
    auto split = std::stable_partition(queue_.begin(), queue_.end(), [now](const Entry& e) { return e.due > now; });
    due.assign(std::make_move_iterator(split), std::make_move_iterator(queue_.end()));
    queue_.erase(split, queue_.end());
  }
  std::sort(due.begin(), due.end(),
            [](const Entry& a, const Entry& b) { return a.due != b.due ? a.due < b.due : a.order < b.order; });
  int ran = 0;
  for (Entry& entry : due) {
    // Owners live on the main thread, so their life is only read here.
    if (!entry.owner.Unowned() && !entry.owner.Alive()) continue;
    // Counted before the call, so an action that throws is included in the result.
    ++ran;
    try {
      entry.action();
    } catch (const std::exception& e) {
      ReportCallbackError(entry.owner.Path(), "main thread action", e.what());
    }
  }
  return ran;
}

size_t MainThreadDispatcher::Pending() const {
  std::lock_guard lock(mutex_);
  return queue_.size();
}

}  // namespace sw
