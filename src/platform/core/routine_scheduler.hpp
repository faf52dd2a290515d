// Keeps every running routine in a slot table and resumes those whose wait is over, at most once a frame.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/routine.hpp"

namespace sw {

class RoutineScheduler {
 public:
  static RoutineScheduler& Get();
  // Frees the frames of routines still waiting when the process ends (a test that stops mid-fight, say).
  ~RoutineScheduler();

  RoutineHandle Start(Component& owner, detail::RoutineCoro h);
  void Stop(RoutineHandle handle);
  void StopAll(Component& owner);
  bool Running(RoutineHandle handle) const;
  // Resumes routines whose time, frame or condition has come.
  void SetClock(uint64_t frame, double time, double realTime);
  void ResumeDue();
  void ResumeEndOfFrame();
  size_t running() const { return live_; }

  // Used by the awaitables.
  void Suspend(detail::RoutineCoro h, detail::WaitKind kind, double amount);
  bool StartChild(detail::RoutineCoro parent, detail::RoutineCoro child);

 private:
  struct Slot {
    detail::RoutineCoro h;
    uint32_t generation = 0;
  };
  uint32_t Allocate(detail::RoutineCoro h);
  // Runs a routine until its next wait, then frees it if it ended or was stopped meanwhile.
  void Resume(detail::RoutineCoro h);
  void Finish(detail::RoutineCoro h);
  void MarkStopped(detail::RoutinePromise& p);

  std::vector<Slot> slots_;
  std::vector<uint32_t> free_;
  size_t live_ = 0;
  uint64_t frame_ = 0;
  double time_ = 0, realTime_ = 0;
  bool inEndOfFrame_ = false;  // a wait for the frame's end made now is for the next frame's end
};

}  // namespace sw
