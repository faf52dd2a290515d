// The routine scheduler, and a free-list allocator for coroutine frames so warm frames allocate nothing.
#include <new>

#include "platform/core/component.hpp"
#include "platform/core/routine_scheduler.hpp"
#include "platform/core/time.hpp"
#include "platform/core/world.hpp"

namespace sw {
namespace {

// Coroutine frames come in a few sizes; recycle them by 64-byte class.
constexpr std::size_t kFrameClass = 64;
// Classes 0 to 63 are recycled, so the largest block kept for reuse is 63 * 64 = 4032 bytes; a
// bigger frame goes straight to the global allocator and back.
constexpr std::size_t kFrameClasses = 64;
struct FreeFrame {
  FreeFrame* next;
};
FreeFrame* gFreeFrames[kFrameClasses] = {};

}  // namespace

void* detail::RoutinePromise::operator new(std::size_t size) {
  std::size_t cls = (size + kFrameClass - 1) / kFrameClass;
  if (cls < kFrameClasses && gFreeFrames[cls]) {
    FreeFrame* f = gFreeFrames[cls];
    gFreeFrames[cls] = f->next;
    return f;
  }
  // A 200-byte frame is class (200 + 63) / 64 = 4 and gets all 256 bytes, since the block may
  // later serve any other frame of that class.
  return ::operator new(cls < kFrameClasses ? cls * kFrameClass : size);
}

void detail::RoutinePromise::operator delete(void* p, std::size_t size) {
  // Must match the formula in operator new, or a block would join a list of frames it cannot hold.
  std::size_t cls = (size + kFrameClass - 1) / kFrameClass;
  if (cls < kFrameClasses) {
    auto* f = static_cast<FreeFrame*>(p);
    f->next = gFreeFrames[cls];
    gFreeFrames[cls] = f;
    return;
  }
  ::operator delete(p);
}

// An exception ends the routine instead of leaving resume(): after the report the coroutine goes
// to its final suspend, the scheduler sees it done, and an awaiting parent goes on as after a
// normal end.
void detail::RoutinePromise::unhandled_exception() {
  const char* what = "unknown exception";
  std::string text;
  try {
    throw;
  } catch (const std::exception& e) {
    text = e.what();
    what = text.c_str();
  } catch (...) {
  }
  if (owner) World::ReportHookError(*owner, "routine", what);
}

void detail::Suspend(RoutineCoro h, WaitKind kind, double amount) { RoutineScheduler::Get().Suspend(h, kind, amount); }
bool detail::StartChild(RoutineCoro parent, RoutineCoro child) {
  return RoutineScheduler::Get().StartChild(parent, child);
}

bool RoutineHandle::Running() const { return RoutineScheduler::Get().Running(*this); }

RoutineScheduler& RoutineScheduler::Get() {
  static RoutineScheduler scheduler;
  return scheduler;
}

RoutineScheduler::~RoutineScheduler() {
  // Every waiting routine, children included, has a slot of its own; each frame is destroyed once.
  for (auto& slot : slots_)
    if (slot.h) {
      auto h = slot.h;
      slot.h = {};
      h.promise().child = {};
      h.destroy();
    }
}

uint32_t RoutineScheduler::Allocate(detail::RoutineCoro h) {
  uint32_t slot;
  if (!free_.empty()) {
    slot = free_.back();
    free_.pop_back();
  } else {
    slot = static_cast<uint32_t>(slots_.size());
    slots_.push_back({});
  }
  slots_[slot].h = h;
  // Allocate and Finish each raise the generation: a slot's first routine gets 1, its end makes
  // that 2, the next routine gets 3, so an old handle {slot, 1} can no longer match.
  ++slots_[slot].generation;
  h.promise().slot = slot;
  ++live_;
  return slot;
}

RoutineHandle RoutineScheduler::Start(Component& owner, detail::RoutineCoro h) {
  if (!h) return {};
  // The body has not begun yet, so for an inactive owner the frame is dropped with none of it run,
  // and the caller gets an empty handle.
  if (!owner.object().activeInHierarchy()) {
    h.destroy();
    return {};
  }
  h.promise().owner = &owner;
  ++owner.routineCount_;
  uint32_t slot = Allocate(h);
  // Taken before Resume, since a routine that ends at once gives its slot back and raises the
  // generation; the handle then reads as not running.
  RoutineHandle handle{slot, slots_[slot].generation};
  h.promise().lastResumeFrame = frame_;
  Resume(h);
  return handle;
}

void RoutineScheduler::Resume(detail::RoutineCoro h) {
  auto& p = h.promise();
  p.running = true;
  p.wait = detail::WaitKind::None;
  h.resume();
  p.running = false;
  if (!h.done() && !p.stopped) return;
  // A child that ran to its end hands straight back to its parent, in the same frame.
  detail::RoutinePromise* parent = h.done() && !p.stopped ? p.parent : nullptr;
  // The parent was read first because Finish clears the link and destroys the frame that p lies
  // in.
  Finish(h);
  if (parent && !parent->stopped && !parent->running) {
    parent->lastResumeFrame = frame_;
    Resume(detail::RoutineCoro::from_promise(*parent));
  }
}

// Frees a routine and its child; an awaiting parent goes on at its next chance.
void RoutineScheduler::Finish(detail::RoutineCoro h) {
  auto& p = h.promise();
  if (p.child) {
    auto child = p.child;
    p.child = {};
    // Cut from its parent first, so the child's own Finish does not reach back into this promise.
    child.promise().parent = nullptr;
    MarkStopped(child.promise());
    if (!child.promise().running) Finish(child);
  }
  if (p.parent) {
    p.parent->child = {};
    // ResumeDue never finds a Child wait due, so a parent left on it would sleep for ever.
    if (p.parent->wait == detail::WaitKind::Child) p.parent->wait = detail::WaitKind::Frame;
    p.parent = nullptr;
  }
  if (p.owner) --p.owner->routineCount_;
  Slot& slot = slots_[p.slot];
  slot.h = {};
  ++slot.generation;
  free_.push_back(p.slot);
  --live_;
  h.destroy();
}

void RoutineScheduler::MarkStopped(detail::RoutinePromise& p) {
  p.stopped = true;
  if (p.child) MarkStopped(p.child.promise());
}

void RoutineScheduler::Stop(RoutineHandle handle) {
  if (!Running(handle)) return;
  auto h = slots_[handle.slot].h;
  // A parent is stopped through its own handle; its child goes with it.
  MarkStopped(h.promise());
  if (!h.promise().running && !h.promise().parent) Finish(h);
}

void RoutineScheduler::StopAll(Component& owner) {
  if (owner.routineCount_ == 0) return;
  for (uint32_t i = 0; i < slots_.size() && owner.routineCount_ > 0; ++i) {
    auto h = slots_[i].h;
    if (!h || h.promise().owner != &owner || h.promise().stopped) continue;
    // With a child in slot 2 and its parent in slot 5, slot 2 is only marked, and finishing slot 5
    // frees both.
    MarkStopped(h.promise());
    // Routines on the call stack run on to their next wait; the rest go now, children with their parents.
    if (!h.promise().running && !h.promise().parent) Finish(h);
  }
}

bool RoutineScheduler::Running(RoutineHandle handle) const {
  if (handle.slot >= slots_.size()) return false;
  const Slot& s = slots_[handle.slot];
  return s.h && s.generation == handle.generation && !s.h.promise().stopped;
}

void RoutineScheduler::Suspend(detail::RoutineCoro h, detail::WaitKind kind, double amount) {
  auto& p = h.promise();
  p.wait = kind;
  if (kind == detail::WaitKind::Scaled) p.until = time_ + amount;
  if (kind == detail::WaitKind::Real) p.until = realTime_ + amount;
  // The pass at the frame's end resumes waits whose until is at most the current frame. A wait
  // made in frame 7 before that pass gets 7 and ends in it; one made during the pass gets 8, so a
  // loop of such waits turns once a frame.
  if (kind == detail::WaitKind::EndOfFrame) p.until = static_cast<double>(frame_ + (inEndOfFrame_ ? 1 : 0));
}

bool RoutineScheduler::StartChild(detail::RoutineCoro parent, detail::RoutineCoro child) {
  auto& pp = parent.promise();
  if (pp.stopped || !pp.owner) {
    child.destroy();
    return true;
  }
  auto& cp = child.promise();
  cp.owner = pp.owner;
  ++pp.owner->routineCount_;
  Allocate(child);
  cp.parent = &pp;
  pp.child = child;
  pp.wait = detail::WaitKind::Child;
  cp.lastResumeFrame = frame_;
  // The child is linked to its parent before it runs, so a stop made from inside it marks it too;
  // running keeps that stop from destroying the frame under it.
  cp.running = true;
  child.resume();
  cp.running = false;
  if (child.done() || cp.stopped) {
    Finish(child);
    // Ended at once: the parent goes straight on, unless it was stopped meanwhile.
    if (pp.stopped) return true;
    // Finish has turned the parent's wait into Frame; false lets the parent go on without
    // suspending, so the wait is cleared.
    pp.wait = detail::WaitKind::None;
    return false;
  }
  return true;
}

void RoutineScheduler::SetClock(uint64_t frame, double time, double realTime) {
  frame_ = frame;
  time_ = time;
  realTime_ = realTime;
}

void RoutineScheduler::ResumeDue() {
  using detail::WaitKind;
  const uint64_t frame = frame_;
  const double time = time_, realTime = realTime_;
  // By index, since a resumed routine may start others and grow slots_; those carry this frame's
  // number in lastResumeFrame and are passed over.
  for (uint32_t i = 0; i < slots_.size(); ++i) {
    auto h = slots_[i].h;
    if (!h) continue;
    auto& p = h.promise();
    // The frame check is what makes Seconds(0) last one frame: its time is already due, but the
    // routine has run in this frame.
    if (p.stopped || p.running || p.lastResumeFrame == frame) continue;
    bool due = false;
    switch (p.wait) {
      case WaitKind::None:
      case WaitKind::Frame:
        due = true;
        break;
      case WaitKind::Scaled:
        due = time >= p.until - 1e-9;
        break;
      case WaitKind::Real:
        due = realTime >= p.until - 1e-9;
        break;
      case WaitKind::Condition: {
        bool ok = false;
        World::Guard(*p.owner, "routine condition", [&] { ok = p.test(p.condition); });
        due = ok;
        break;
      }
      case WaitKind::EndOfFrame:
      case WaitKind::Child:
        break;
    }
    if (!due) continue;
    p.lastResumeFrame = frame;
    Resume(h);
  }
}

void RoutineScheduler::ResumeEndOfFrame() {
  inEndOfFrame_ = true;
  for (uint32_t i = 0; i < slots_.size(); ++i) {
    auto h = slots_[i].h;
    if (!h || h.promise().stopped || h.promise().wait != detail::WaitKind::EndOfFrame) continue;
    if (h.promise().until > static_cast<double>(frame_)) continue;
    h.promise().lastResumeFrame = frame_;
    Resume(h);
  }
  inEndOfFrame_ = false;
}

RoutineHandle Component::StartRoutine(Routine routine) {
  return RoutineScheduler::Get().Start(*this, routine.Release());
}

void Component::StopRoutine(RoutineHandle& handle) {
  RoutineScheduler::Get().Stop(handle);
  handle = {};
}

void Component::StopAllRoutines() { RoutineScheduler::Get().StopAll(*this); }

}  // namespace sw
