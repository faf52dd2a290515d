// Routines: when they run, what stops them, and how they wait.
#include <gtest/gtest.h>

#include "platform/core/time.hpp"
#include "support/error_guard.hpp"
#include "test_support.hpp"

namespace sw {
namespace {

using test::Joined;
using test::Log;

class Script : public Component {
 public:
  // Logs before it waits, so step0 appears while StartRoutine is still running and done comes
  // after the last wait. Steps(3, 0) started in frame f logs in frames f, f+1, f+2 and f+3.
  Routine Steps(int count, float wait) {
    for (int i = 0; i < count; ++i) {
      Log().push_back("step" + std::to_string(i) + "@" + std::to_string(Time::frame()));
      co_await Seconds(wait);
    }
    Log().push_back("done@" + std::to_string(Time::frame()));
  }
  Routine DeactivateSelf() {
    Log().push_back("before");
    object().SetActive(false);
    Log().push_back("after");  // runs on to the next wait
    co_await NextFrame();
    Log().push_back("never");
  }
  // Awaiting another routine runs it up to its first wait at once, so step0 carries the same frame
  // number as the parent's start.
  Routine Parent() {
    Log().push_back("parent");
    co_await Steps(2, 0);
    Log().push_back("parent-again@" + std::to_string(Time::frame()));
  }
  // A parent waiting on a child whose last step switches the object off, as a shot that vanishes into the
  // pool does.
  Routine ParentOfVanish() {
    co_await Vanish();
    Log().push_back("parent-never");
  }
  Routine Vanish() {
    co_await NextFrame();
    Log().push_back("vanish");
    object().SetActive(false);
    co_await NextFrame();
    Log().push_back("vanish-never");
  }
  Routine Throws() {
    co_await NextFrame();
    throw EngineError("boom");
  }
  Routine WaitFlag() {
    co_await Until([this] { return flag; });
    Log().push_back("flag@" + std::to_string(Time::frame()));
  }
  Routine LateWait() {
    co_await EndOfFrame();
    Log().push_back("end-of-frame");
  }
  // Starts LateWaitAt from within the end-of-frame phase, the case where a new end-of-frame wait
  // could wrongly be met in the same frame.
  Routine EndThenStart() {
    co_await EndOfFrame();
    StartRoutine(LateWaitAt());
  }
  Routine LateWaitAt() {
    Log().push_back("begun@" + std::to_string(Time::frame()));
    co_await EndOfFrame();  // already at the frame's end: the next one
    Log().push_back("end@" + std::to_string(Time::frame()));
  }
  // WaitFlag's condition reads this through the component, so a test can set it between frames.
  bool flag = false;
  bool logLate = false;

 protected:
  void OnLateFrame() override {
    if (logLate) Log().push_back("late");
  }
};

struct RoutineTest : ::testing::Test {
  World& world = World::Get();
  Object& o = world.Create("Host");
  Script& s = o.Add<Script>();
  void SetUp() override {
    // One frame passes before the log is emptied, so the expected texts hold nothing from setting
    // the object up.
    world.Frame();
    Log().clear();
  }
  // Routines still waiting at the end would outlive the test's objects.
  void TearDown() override { world.Shutdown(); }
};

TEST_F(RoutineTest, RunsAtOnceThenAtMostOncePerFrameAndZeroWaitsOneFrame) {
  uint64_t f = Time::frame();
  s.StartRoutine(s.Steps(3, 0));
  EXPECT_EQ(Joined(), "step0@" + std::to_string(f));
  world.Frame();
  world.Frame();
  world.Frame();
  // Joined also emptied the log after step0, so this text starts with step1.
  EXPECT_EQ(Joined(),
            "step1@" + std::to_string(f + 1) + " step2@" + std::to_string(f + 2) + " done@" + std::to_string(f + 3));
}

TEST_F(RoutineTest, ScaledSecondsStandStillAtTimeScaleZero) {
  s.StartRoutine(s.Steps(1, 0.5f));
  // Called for its side effect: it throws away step0, so the checks for an empty log below see
  // just what came later.
  Joined();
  Time::SetScale(0);
  for (int i = 0; i < 60; ++i) world.Frame();
  EXPECT_EQ(Joined(), "");
  Time::SetScale(1);
  // A frame is 1/60 s, so 0.5 s takes 30 frames. The 60 frames at scale 0 must count for nothing:
  // 29 more leave the routine waiting and the next one ends it.
  for (int i = 0; i < 29; ++i) world.Frame();
  EXPECT_EQ(Joined(), "");
  world.Frame();
  EXPECT_NE(Joined().find("done"), std::string::npos);
}

TEST_F(RoutineTest, DeactivatingObjectStopsButDisablingComponentDoesNot) {
  auto h = s.StartRoutine(s.Steps(100, 0));
  s.SetEnabled(false);
  world.Frame();
  EXPECT_TRUE(h.Running());
  o.SetActive(false);
  // The stop takes effect inside SetActive, with no frame in between.
  EXPECT_FALSE(h.Running());
  o.SetActive(true);
  world.Frame();
  // Had the routine survived the switch off and on, the frame just run would have logged step2.
  EXPECT_EQ(Joined().find("step2"), std::string::npos);
}

TEST_F(RoutineTest, RoutineThatDeactivatesItsObjectRunsOnToItsNextWait) {
  s.StartRoutine(s.DeactivateSelf());
  // Two frames give the routine the chance to log "never" if it had been left waiting.
  world.Frame();
  world.Frame();
  EXPECT_EQ(Joined(), "before after");
  EXPECT_EQ(ErrorCount(), 0);
}

TEST_F(RoutineTest, StoppingEmptyFinishedOrForeignHandlesDoesNothing) {
  RoutineHandle empty;
  s.StopRoutine(empty);
  // One step with a zero wait ends in the next frame, which gives a handle to a finished routine.
  // It is then stopped twice, and once more while a newer routine is live.
  auto h = s.StartRoutine(s.Steps(1, 0));
  world.Frame();
  EXPECT_FALSE(h.Running());
  s.StopRoutine(h);
  s.StopRoutine(h);
  auto live = s.StartRoutine(s.Steps(5, 0));
  s.StopRoutine(h);  // the old handle's slot may be reused: it must not stop the new one
  EXPECT_TRUE(live.Running());
  EXPECT_EQ(ErrorCount(), 0);
}

TEST_F(RoutineTest, StartingOnInactiveObjectDoesNothing) {
  o.SetActive(false);
  auto h = s.StartRoutine(s.Steps(2, 0));
  EXPECT_FALSE(h.Running());
  EXPECT_EQ(Joined(), "");
}

TEST_F(RoutineTest, StoppingAParentInsideItsChildOrByItsChildLeavesNothingBehind) {
  // The child switches the object off, which stops the parent that waits on it.
  s.StartRoutine(s.ParentOfVanish());
  // The first frame logs "vanish" and switches the object off. The other two would show the
  // "never" lines if the parent or child were still resumed.
  for (int i = 0; i < 3; ++i) world.Frame();
  EXPECT_EQ(Joined(), "vanish");
  // Reused, the object's routines are stopped from outside while the parent waits on its child.
  o.SetActive(true);
  Log().clear();
  // Stopped before a frame has run, so this pair has logged nothing yet. The pair started next
  // accounts for the single "vanish" expected; a child left over from here would add a second.
  auto parent = s.StartRoutine(s.ParentOfVanish());
  s.StopAllRoutines();
  EXPECT_FALSE(parent.Running());
  s.StartRoutine(s.ParentOfVanish());
  for (int i = 0; i < 3; ++i) world.Frame();
  EXPECT_EQ(Joined(), "vanish");
  EXPECT_EQ(ErrorCount(), 0);
}

TEST_F(RoutineTest, ChildRoutineResumesParentWhenItEnds) {
  uint64_t f = Time::frame();
  s.StartRoutine(s.Parent());
  for (int i = 0; i < 3; ++i) world.Frame();
  std::string log = Joined();
  auto at = [&](int d) { return std::to_string(f + d); };
  // The parent resumes in the very frame its child ends, without a further frame's delay: both
  // entries carry f+2.
  EXPECT_EQ(log, "parent step0@" + at(0) + " step1@" + at(1) + " done@" + at(2) + " parent-again@" + at(2));
}

TEST_F(RoutineTest, ConditionAndEndOfFrameWaits) {
  s.StartRoutine(s.WaitFlag());
  world.Frame();
  // Set between frames, so the condition is first found true in the frame that follows, and the
  // routine logs that frame's number.
  s.flag = true;
  world.Frame();
  std::string log = Joined();
  EXPECT_NE(log.find("flag@" + std::to_string(Time::frame())), std::string::npos) << log;
  s.logLate = true;
  s.StartRoutine(s.LateWait());
  world.Frame();
  EXPECT_EQ(Joined(), "late end-of-frame");  // this frame's end: after the late hooks

  s.logLate = false;
  Log().clear();
  s.StartRoutine(s.EndThenStart());
  world.Frame();
  world.Frame();
  const std::string f = std::to_string(Time::frame());
  // The first frame's end resumes EndThenStart, which starts LateWaitAt; that logs "begun" at
  // once. Its own wait is met at the end of the second frame, so the two numbers differ by one.
  EXPECT_EQ(Joined(), "begun@" + std::to_string(Time::frame() - 1) + " end@" + f);
}

TEST_F(RoutineTest, ThrowingRoutineIsReportedWithItsObjectAndEnds) {
  test::ExpectEngineErrors(1);
  // Starting it just reaches the first wait. The throw comes in the next frame, which is why the
  // capture of stderr can begin after this line.
  auto h = s.StartRoutine(s.Throws());
  ::testing::internal::CaptureStderr();
  world.Frame();
  std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_FALSE(h.Running());
  EXPECT_EQ(ErrorCount(), 1);
  // "Host" is the name the fixture gave the object, so the report says where the routine ran.
  EXPECT_NE(err.find("Host"), std::string::npos);
}

}  // namespace
}  // namespace sw
