// Objects and components: hook order, activation that re-enters, deferred destruction, stale handles.
#include <gtest/gtest.h>

#include "platform/content/event.hpp"
#include "platform/core/errors.hpp"
#include "platform/core/main_thread_dispatcher.hpp"
#include "platform/core/real_timers.hpp"
#include "support/allocation_counter.hpp"
#include "support/error_guard.hpp"
#include "test_support.hpp"

namespace sw {
namespace {

using test::Joined;
using test::Recorder;

TEST(Hooks, SceneWakesInDocumentOrderAndAllWakesPrecedeStarts) {
  World& world = World::Get();
  Scene& scene = world.CreateScene("Level");
  Object& a = world.CreateIn(scene, "A", nullptr, true);
  // A recorder without a label logs its object's name, as Child and B do. The two on A need labels
  // to be told apart.
  a.Add<Recorder>().label = "A1";
  a.Add<Recorder>().label = "A2";
  Object& child = world.CreateIn(scene, "Child", &a.transform(), true);
  child.Add<Recorder>();
  Object& b = world.CreateIn(scene, "B", nullptr, true);
  b.Add<Recorder>();
  world.CreateIn(scene, "Off", nullptr, false).Add<Recorder>();
  EXPECT_EQ(Joined(), "");  // nothing wakes before the scene goes live

  world.ActivateScene(scene);
  // Joined returns the log and empties it, so each check sees what happened since the last one.
  // Wake and enable run as a pair for one component before the next component wakes, and a child
  // comes before its parent's next sibling.
  EXPECT_EQ(Joined(), "A1:wake A1:enable A2:wake A2:enable Child:wake Child:enable B:wake B:enable");
  world.Frame();
  // Starts wait for the first frame, and they all run before its first frame hook. "Off" was
  // created inactive and logs nothing.
  EXPECT_EQ(Joined(), "A1:start A2:start Child:start B:start A1:frame A2:frame Child:frame B:frame");
  world.Frame();
  EXPECT_EQ(Joined(), "A1:frame A2:frame Child:frame B:frame");
  EXPECT_EQ(ErrorCount(), 0);
}

TEST(Hooks, AddingToActiveObjectWakesAndEnablesBeforeReturning) {
  Object& o = World::Get().Create("Ship");
  o.transform().SetPosition({1, 2});
  Vec2 seen{};
  auto& r = o.Add<Recorder>();
  EXPECT_EQ(Joined(), "Ship:wake Ship:enable");
  // Set after Add, which is in time for start but would be too late for wake and enable, as those
  // have already run.
  r.onStart = [&] { seen = r.transform().position(); };
  World::Get().Frame();
  EXPECT_EQ(Joined(), "Ship:start Ship:frame");
  EXPECT_EQ(seen, (Vec2{1, 2}));
}

// Wake needs an active object only; enable needs the component's own flag as well. Start waits for
// the first enable, and so comes last.
TEST(Hooks, WakeRunsOnDisabledComponentOfActiveObjectButEnableWaits) {
  Object& o = World::Get().Create("Gun", nullptr);
  o.SetActive(false);
  auto& r = o.Add<Recorder>();
  r.SetEnabled(false);
  EXPECT_EQ(Joined(), "");
  o.SetActive(true);
  EXPECT_EQ(Joined(), "Gun:wake");
  World::Get().Frame();
  EXPECT_EQ(Joined(), "");  // no start before the first enable
  r.SetEnabled(true);
  World::Get().Frame();
  EXPECT_EQ(Joined(), "Gun:enable Gun:start Gun:frame");
}

TEST(Hooks, StartRunsOnceAcrossReenables) {
  Object& o = World::Get().Create("X");
  o.Add<Recorder>();
  World::Get().Frame();
  // Switching off and on logs disable and enable at once, without a frame; the frame after it runs
  // no second start.
  o.SetActive(false);
  o.SetActive(true);
  World::Get().Frame();
  EXPECT_EQ(Joined(), "X:wake X:enable X:start X:frame X:disable X:enable X:frame");
}

TEST(Hooks, DisableIsImmediateHierarchicalAndReentrant) {
  World& world = World::Get();
  Object& wave = world.Create("Wave");
  Object& e1 = world.Create("E1", &wave.transform());
  Object& e2 = world.Create("E2", &wave.transform());
  e2.Add<Recorder>();
  auto& r1 = e1.Add<Recorder>();
  // Filled in by the disable hook. The new object has no parent, so it stays active while Wave is
  // being switched off.
  Object* spawned = nullptr;
  // Disabling the first enemy spawns the next wave, which itself re-activates a sibling being disabled.
  r1.onDisable = [&] {
    spawned = &world.Create("Next");
    spawned->Add<Recorder>();
    // E2 is switched off from inside the walk that is about to reach it as a child of Wave. It
    // must still get a single disable, and its own flag is now cleared, which matters when Wave
    // comes back.
    e2.SetActive(false);
  };
  // Empties the log of the wakes and enables from the setup.
  Joined();
  wave.SetActive(false);
  EXPECT_EQ(Joined(), "E1:disable Next:wake Next:enable E2:disable");
  EXPECT_FALSE(e1.activeInHierarchy());
  EXPECT_TRUE(spawned->activeInHierarchy());
  wave.SetActive(true);
  EXPECT_EQ(Joined(), "E1:enable");  // E2 stays off: its own flag was cleared
  EXPECT_EQ(ErrorCount(), 0);
}

TEST(Hooks, DestroyIsDeferredToFrameEndAndDisablesFirst) {
  World& world = World::Get();
  Object& o = world.Create("Doomed");
  auto& r = o.Add<Recorder>();
  Ref<Object> ref(o);
  Ref<Recorder> comp(r);
  world.Frame();
  Joined();
  // Destroys its own object from inside its frame hook. The hook can finish because the object
  // lives until the frame ends; then disable runs before destroy, and both handles, to the object
  // and to its component, turn empty.
  r.onFrame = [&] {
    o.Destroy();
    o.Destroy();       // a second destroy is harmless
    EXPECT_TRUE(ref);  // still there until the frame ends
  };
  world.Frame();
  EXPECT_EQ(Joined(), "Doomed:frame Doomed:disable Doomed:destroy");
  EXPECT_FALSE(ref);
  EXPECT_FALSE(comp);
  EXPECT_EQ(ref.get(), nullptr);
}

TEST(Refs, StaleHandleThrowsAndTheEngineReportsAndGoesOn) {
  test::ExpectEngineErrors(2);
  World& world = World::Get();
  Object& target = world.Create("Target");
  Ref<Transform> aim(target.transform());
  target.Destroy();
  // Destroy is deferred, so it takes a frame for the handle to go stale.
  world.Frame();
  EXPECT_FALSE(aim);

  Object& user = world.Create("Turret");
  auto& r = user.Add<Recorder>();
  int framesAfterError = 0;
  r.onFrame = [&] {
    // Counted before the throw, so a count of 2 shows that the hook was called again in the frame
    // after its first error.
    ++framesAfterError;
    aim->position();  // throws: the hook ends, the engine reports it and goes on
  };
  ::testing::internal::CaptureStderr();
  world.Frame();
  world.Frame();
  std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(framesAfterError, 2);
  // One error for each of the two frames. The report names the object, and the object stays
  // active.
  EXPECT_EQ(ErrorCount(), 2);
  EXPECT_NE(err.find("Turret"), std::string::npos) << err;
  EXPECT_TRUE(user.activeInHierarchy());
}

// Three routes lead to the same failing callback: an event, a posted action and a timer. Each must
// catch the error itself and name the owner's path and the kind of callback.
TEST(Refs, ACallbackThatUsesAStaleHandleIsReportedUnderItsOwnersPath) {
  test::ExpectEngineErrors(3);
  World& world = World::Get();
  Object& panel = world.Create("Panel");
  Object& button = world.Create("Buy", &panel.transform());
  auto& owner = button.Add<Recorder>();
  Ref<Object> gone(world.Create("Gone"));
  gone->Destroy();
  world.Frame();
  auto stale = [&] { gone->name(); };

  Event click;
  click.AddListener(owner, stale);
  // The clock stands at 0, so the posted action and the timer with no delay are both due in the
  // single RunDue below.
  MainThreadDispatcher dispatcher([] { return 0.0; });
  dispatcher.Post(stale, OwnerToken(owner));
  RealTimers timers(dispatcher);
  // The timer is tied to the object and the other two to its component; the reported path is the
  // same.
  timers.Start(0, stale, OwnerToken(button));
  ::testing::internal::CaptureStderr();
  click.Invoke();
  dispatcher.RunDue();
  std::string err = ::testing::internal::GetCapturedStderr();
  for (const char* callback : {"event listener", "main thread action", "timer"})
    EXPECT_NE(err.find(std::string("Panel/Buy (") + callback + ")"), std::string::npos) << err;
}

// Valid indexes run from 0 to size minus 1. Here 2 is one past the end, and a negative index
// throws as well.
TEST(Refs, BadCheckedIndexThrows) {
  std::vector<int> v{1, 2};
  EXPECT_EQ(At(v, 1), 2);
  EXPECT_THROW(At(v, 2), EngineError);
  EXPECT_THROW(At(v, -1), EngineError);
}

TEST(Transforms, ReparentingKeepsWorldPoseAndAnglesReadBackPositive) {
  World& world = World::Get();
  Object& parent = world.Create("P");
  parent.transform().SetPose({2, 0}, 90);
  parent.transform().SetLocalScale({2, 2});
  Object& c = world.Create("C");
  c.transform().SetPose({1, 1}, -30);
  // The world pose stays and the local one is worked out anew. The child is (-1, 1) away from its
  // parent; turned back by 90 degrees that is (1, 1), and halved for the scale of 2 it is (0.5,
  // 0.5). The angle of -30 reads back as 330.
  c.transform().SetParent(&parent.transform());
  EXPECT_NEAR(c.transform().position().x, 1, 1e-5);
  EXPECT_NEAR(c.transform().position().y, 1, 1e-5);
  EXPECT_NEAR(c.transform().rotation(), 330, 1e-3);
  // 0 degrees points up; 90 turns counter-clockwise to the left.
  EXPECT_NEAR(parent.transform().up().x, -1, 1e-6);
  Object& mirrored = world.Create("M");
  // A negative scale mirrors, so the point (1, 0) lands at x = -1.
  mirrored.transform().SetLocalScale({-1, 1});
  EXPECT_NEAR(mirrored.transform().TransformPoint({1, 0}).x, -1, 1e-6);
}

TEST(Transforms, SearchByIndexPathAndBreadthFirstIncludingInactive) {
  World& world = World::Get();
  Object& root = world.Create("Boss");
  Object& body = world.Create("Body", &root.transform());
  Object& gun = world.Create("Gun", &body.transform());
  Object& shallowGun = world.Create("Gun", &root.transform());
  shallowGun.SetActive(false);
  EXPECT_EQ(root.transform().Find("Body/Gun"), &gun.transform());
  // Breadth-first search meets the Gun directly under Boss before the one under Body, though Body
  // is the earlier child. Being inactive doesn't hide it.
  EXPECT_EQ(root.transform().FindDeep("Gun"), &shallowGun.transform());
  // A name that isn't found gives null, while a child index out of range throws.
  EXPECT_EQ(root.transform().Find("Nope"), nullptr);
  EXPECT_EQ(&root.transform().child(1), &shallowGun.transform());
  EXPECT_THROW(root.transform().child(2), EngineError);
  // Moving the second child to the front pushes Body to index 1. The path of the deeper Gun
  // doesn't change, as it is made of names.
  shallowGun.transform().SetSiblingIndex(0);
  EXPECT_EQ(&root.transform().child(0), &shallowGun.transform());
  EXPECT_EQ(gun.Path(), "Boss/Body/Gun");
}

TEST(Frame, ASystemInstalledFromInsideAPhaseJoinsAtTheNextFrame) {
  World& world = World::Get();
  int late = 0;
  bool installed = false;
  // Systems install lazily, often from inside another system's step of the same phase.
  world.OnPhase(Phase::Tweens, [&] {
    // Without this guard each frame would install another 64 systems. The new ones join the phase
    // that is running at that moment, so they must not be stepped in the same pass: late is 0
    // after one frame and 64 after two.
    if (installed) return;
    installed = true;
    for (int i = 0; i < 64; ++i) world.OnPhase(Phase::Tweens, [&] { ++late; });
  });
  world.Frame();
  EXPECT_EQ(late, 0);
  world.Frame();
  EXPECT_EQ(late, 64);
}

// Tweens, animators and particles step in that order, whichever of them registered first.
TEST(Frame, TheAnimationPhasesRunInTheirOrderWhateverRegisteredFirst) {
  World& world = World::Get();
  std::string order;
  // Registered in the reverse of the expected order, so a world that ran its systems as they were
  // registered would give "pat".
  world.OnPhase(Phase::Particles, [&] { order += "p"; });
  world.OnPhase(Phase::Animators, [&] { order += "a"; });
  world.OnPhase(Phase::Tweens, [&] { order += "t"; });
  world.OnPhase(Phase::EndOfFrame, [&] { order += "|"; });
  world.Frame();
  world.Frame();
  EXPECT_EQ(order, "tap|tap|");
}

// A kind of component that no object has.
class Absent : public Component {};

// Searches below an object, for the first component of a kind or for all of them, breadth-first.
TEST(Transforms, AWarmSearchBelowAnObjectAllocatesNothing) {
  World& world = World::Get();
  Object& root = world.Create("Root");
  // Holds the lowest row built so far. Three rounds of three children per node give rows of 3, 9
  // and 27, and level ends as the row of 27.
  std::vector<Object*> level{&root};
  for (int depth = 0; depth < 3; ++depth) {
    std::vector<Object*> next;
    for (Object* parent : level)
      for (int i = 0; i < 3; ++i) next.push_back(&world.Create("Node", &parent->transform()));
    level = next;
  }
  // The recorders sit on the last and first nodes of the bottom row, so a search has to cross the
  // whole tree to find both.
  auto& deepest = level.back()->Add<test::Recorder>();
  level.front()->Add<test::Recorder>();
  std::vector<test::Recorder*> found;
  // Room for the results is set aside here, and clear keeps it, so growth of this vector isn't
  // counted against the search.
  found.reserve(4);
  auto search = [&] {
    found.clear();
    root.GetAllInChildren(found);
    return root.GetInChildren<test::Recorder>();
  };
  // Warms up: whatever the search sets up on first use is allocated before counting starts.
  search();
  const long before = test::Allocations();
  test::Recorder* first = search();
  const long during = test::Allocations() - before;
  EXPECT_EQ(first, level.front()->Get<test::Recorder>());
  EXPECT_EQ(found.size(), 2u);
  EXPECT_EQ(found.back(), &deepest);
  // The results above are checked in any build, the count only where allocations can be counted.
  if (test::CountingAvailable()) {
    EXPECT_EQ(during, 0);
  }
  // A miss searches the whole tree and still allocates nothing.
  const long again = test::Allocations();
  EXPECT_EQ(root.GetInChildren<Absent>(), nullptr);
  if (test::CountingAvailable()) {
    EXPECT_EQ(test::Allocations() - again, 0);
  }
}

}  // namespace
}  // namespace sw
