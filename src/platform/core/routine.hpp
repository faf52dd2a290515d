// Routines: C++20 coroutines owned by a component, resumed by the world at most once a frame.
//
//   Routine Attack() {
//     for (;;) {
//       co_await Seconds(rest);
//       Fire();
//     }
//   }
//   ... StartRoutine(Attack());
//
// A routine waits for scaled or real seconds, a frame, the frame's end, a condition (Until), a child routine, or
// a tween (platform/tween/tween.hpp: `co_await Tween::Move(transform(), to, 1);`).
//
// Parameters go by value (a routine outlives its caller's stack), and a lambda is never a routine. GCC 12 frees
// a capturing lambda or an aggregate temporary twice when it stands inside a co_await expression, so name it in
// a statement of its own first:
//
//   auto land = [this] { Land(); };                         // not inside the co_await below
//   Tween move = Tween::MoveY(transform(), 0, 1).OnDone(*this, land);
//   co_await move;
#pragma once

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>

namespace sw {

class Component;
class Routine;

// Refers to a started routine; stale or empty handles are harmless.
struct RoutineHandle {
  uint32_t slot = UINT32_MAX;
  uint32_t generation = 0;
  bool Running() const;
  explicit operator bool() const { return Running(); }
};

namespace detail {

enum class WaitKind : uint8_t { None, Frame, Scaled, Real, EndOfFrame, Condition, Child };

struct RoutinePromise {
  Routine get_return_object();
  std::suspend_always initial_suspend() noexcept { return {}; }
  std::suspend_always final_suspend() noexcept { return {}; }
  void return_void() {}
  void unhandled_exception();

  static void* operator new(std::size_t size);
  static void operator delete(void* p, std::size_t size);

  Component* owner = nullptr;
  RoutinePromise* parent = nullptr;
  std::coroutine_handle<RoutinePromise> child;
  uint32_t slot = UINT32_MAX;
  WaitKind wait = WaitKind::None;
  bool running = false;
  bool stopped = false;
  uint64_t lastResumeFrame = UINT64_MAX;
  double until = 0;
  const void* condition = nullptr;
  bool (*test)(const void*) = nullptr;
};

using RoutineCoro = std::coroutine_handle<RoutinePromise>;

// Puts the awaiting routine to sleep on one kind of wait.
void Suspend(RoutineCoro h, WaitKind kind, double amount);
// Starts a child routine for an awaiting parent; true when the parent must suspend.
bool StartChild(RoutineCoro parent, RoutineCoro child);

}  // namespace detail

class Routine {
 public:
  using promise_type = detail::RoutinePromise;

  Routine(Routine&& o) noexcept : h_(o.h_) { o.h_ = {}; }
  Routine& operator=(Routine&&) = delete;
  ~Routine() {
    if (h_) h_.destroy();
  }

  // Awaiting a routine runs it as a child; the parent goes on when it ends.
  bool await_ready() const noexcept { return !h_; }
  bool await_suspend(detail::RoutineCoro parent) {
    auto child = h_;
    h_ = {};
    return detail::StartChild(parent, child);
  }
  void await_resume() const noexcept {}

 private:
  friend struct detail::RoutinePromise;
  friend class Component;
  explicit Routine(detail::RoutineCoro h) : h_(h) {}
  detail::RoutineCoro Release() {
    auto h = h_;
    h_ = {};
    return h;
  }
  detail::RoutineCoro h_;
};

inline Routine detail::RoutinePromise::get_return_object() { return Routine(RoutineCoro::from_promise(*this)); }

namespace detail {
struct TimedWait {
  WaitKind kind;
  double amount;
  bool await_ready() const noexcept { return false; }
  void await_suspend(RoutineCoro h) const { Suspend(h, kind, amount); }
  void await_resume() const noexcept {}
};
}  // namespace detail

// Waits this many seconds of game time (scaled: a paused game waits). Zero waits one frame.
inline detail::TimedWait Seconds(float s) { return {detail::WaitKind::Scaled, static_cast<double>(s)}; }
// Waits this many seconds of real time, at any time scale.
inline detail::TimedWait RealSeconds(float s) { return {detail::WaitKind::Real, static_cast<double>(s)}; }
// Waits for the next frame.
inline detail::TimedWait NextFrame() { return {detail::WaitKind::Frame, 0}; }
// Waits for the end of this frame, after the late hooks.
inline detail::TimedWait EndOfFrame() { return {detail::WaitKind::EndOfFrame, 0}; }

// Waits, a frame at a time, until the condition holds. The condition lives in the awaiter, in the routine's frame.
template <class F>
struct Until {
  F condition;
  explicit Until(F f) : condition(std::move(f)) {}
  bool await_ready() { return condition(); }
  void await_suspend(detail::RoutineCoro h) {
    h.promise().condition = this;
    h.promise().test = [](const void* self) {
      return const_cast<Until*>(static_cast<const Until*>(self))->condition();
    };
    detail::Suspend(h, detail::WaitKind::Condition, 0);
  }
  void await_resume() const noexcept {}
};

}  // namespace sw
