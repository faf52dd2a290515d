// Particle systems as the game times them: counts, lifetimes, stop actions, spaces, playing state and contacts,
// all without a renderer.
#include "platform/particles/particle_system.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "../render/scene/scene_fixture.hpp"
#include "platform/core/random.hpp"
#include "platform/core/time.hpp"
#include "platform/core/world.hpp"

namespace sw {
namespace {

// Counts the particle hooks that reach its object.
class Listener : public Component {
 public:
  int triggers = 0, stopped = 0, collisions = 0;
  std::vector<ParticleContact> contacts;
  Object* lastOther = nullptr;

 protected:
  void OnParticleTrigger() override {
    ++triggers;
    contacts.push_back(Require<ParticleSystem>().contact());
  }
  void OnParticleStopped() override { ++stopped; }
  void OnParticleCollision(Object& other) override { ++collisions, lastOther = &other; }
};

class Particles : public ::testing::Test {
 protected:
  void SetUp() override {
    test::LoadSceneData();
    Random::Seed(7);
  }
  void TearDown() override { EXPECT_EQ(ErrorCount(), 0); }

  // A system that emits nothing by itself, from one point, straight up at no speed, set up by `configure`
  // before it wakes.
  ParticleSystem& Make(const char* name, const std::function<void(ParticleSystem&)>& configure,
                       Transform* parent = nullptr) {
    Object& o = world.Create(name, parent);
    o.SetActive(false);
    auto& ps = o.Add<ParticleSystem>();
    ps.emission.rateOverTime = 0;
    ps.shape.enabled = false;
    ps.main.startSpeed = 0;
    ps.main.startLifetime = 1;
    configure(ps);
    o.SetActive(true);
    return ps;
  }
  void Run(float seconds) {
    for (int i = RoundToInt(seconds / Time::kFrameSeconds); i > 0; --i) world.Frame();
  }

  World& world = World::Get();
};

TEST_F(Particles, BurstsEmitTheirCountsOverTheirCyclesAndRepeatWithTheLoop) {
  struct Case {
    ParticleBurst burst;
    float before;
    int countBefore;
    float after;
    int countAfter;
  } cases[] = {
      {{.time = 0, .count = 5}, 0.f, 0, 1.f / 60, 5},
      {{.time = 0.5f, .count = 3, .cycles = 3, .interval = 0.1f}, 0.45f, 0, 0.35f, 9},
      {{.time = 0.2f, .count = 2, .cycles = 0, .interval = 0.25f}, 0.1f, 0, 0.9f, 8},  // 0.2 .. 0.95 in a 1 s cycle
  };
  for (const Case& c : cases) {
    auto& ps = Make("burst", [&](ParticleSystem& s) {
      s.main.duration = 1;
      s.main.startLifetime = 10;
      s.emission.bursts = {c.burst};
    });
    Run(c.before);
    EXPECT_EQ(ps.particleCount(), c.countBefore) << c.burst.time;
    Run(c.after);
    EXPECT_EQ(ps.particleCount(), c.countAfter) << c.burst.time;
    ps.object().Destroy();
  }

  // A looping system fires its bursts again in every cycle.
  auto& looping = Make("loop", [](ParticleSystem& s) {
    s.main.duration = 0.5f;
    s.main.startLifetime = 10;
    s.emission.bursts = {{.time = 0.1f, .count = 4}};
  });
  Run(1.4f);  // bursts at 0.1, 0.6 and 1.1 s
  EXPECT_EQ(looping.particleCount(), 12);
}

TEST_F(Particles, RateOverTimeEmitsItsCountInOneSecondAndCapsAtMaxParticles) {
  for (float rate : {10.f, 37.f, 60.f, 250.f}) {
    auto& ps = Make("rate", [&](ParticleSystem& s) {
      s.main.startLifetime = 5;
      s.emission.rateOverTime = rate;
    });
    Run(1);
    EXPECT_EQ(ps.particleCount(), static_cast<int>(rate)) << rate;
    ps.object().Destroy();
  }
  auto& capped = Make("capped", [](ParticleSystem& s) {
    s.main.maxParticles = 12;
    s.emission.rateOverTime = 100;
  });
  Run(1);
  EXPECT_EQ(capped.particleCount(), 12);
  capped.Emit(5);
  EXPECT_EQ(capped.particleCount(), 12);

  // At time scale 0 only a system on unscaled time goes on.
  auto& scaled = Make("scaled", [](ParticleSystem& s) { s.emission.rateOverTime = 30; });
  auto& unscaled = Make("unscaled", [](ParticleSystem& s) {
    s.emission.rateOverTime = 30;
    s.main.useUnscaledTime = true;
  });
  Time::SetScale(0);
  Run(1);
  Time::SetScale(1);
  EXPECT_EQ(scaled.particleCount(), 0);
  EXPECT_EQ(unscaled.particleCount(), 30);
}

TEST_F(Particles, ParticlesDieAtTheEndOfTheirLifetime) {
  auto& ps = Make("short", [](ParticleSystem& s) {
    s.main.looping = false;
    s.main.duration = 0.1f;
    s.main.startLifetime = MinMaxCurve::Between(0.3f, 0.6f);
    s.emission.bursts = {{.time = 0, .count = 50}};
  });
  Run(0.25f);
  EXPECT_EQ(ps.particleCount(), 50);
  for (const Particle& p : ps.particles()) {
    EXPECT_GE(p.lifetime, 0.3f);
    EXPECT_LE(p.lifetime, 0.6f);
  }
  Run(0.2f);
  int midway = ps.particleCount();
  EXPECT_GT(midway, 0);
  EXPECT_LT(midway, 50);
  Run(0.2f);
  EXPECT_EQ(ps.particleCount(), 0);
  EXPECT_FALSE(ps.IsAlive());
  EXPECT_FALSE(ps.isPlaying());  // a finished cycle that does not loop ends its play with its last particle
}

TEST_F(Particles, StopActionRunsOnceAfterTheLastParticleDies) {
  for (StopAction action : {StopAction::None, StopAction::Disable, StopAction::Destroy, StopAction::Callback}) {
    auto& ps = Make("effect", [&](ParticleSystem& s) {
      s.main.duration = 0.2f;
      s.main.looping = false;
      s.main.startLifetime = 0.5f;
      s.main.stopAction = action;
      s.emission.bursts = {{.time = 0, .count = 3}};
    });
    Ref<Object> object(ps.object());
    auto& listener = ps.object().Add<Listener>();
    Run(0.45f);  // emission is over, the particles live on
    ASSERT_TRUE(object);
    EXPECT_TRUE(object->activeSelf());
    EXPECT_EQ(listener.stopped, 0);
    EXPECT_TRUE(ps.isPlaying());
    Run(0.1f);
    switch (action) {
      case StopAction::None:
        EXPECT_TRUE(object && object->activeSelf());
        break;
      case StopAction::Disable:
        EXPECT_TRUE(object && !object->activeSelf());
        break;
      case StopAction::Destroy:
        EXPECT_FALSE(object);
        break;
      case StopAction::Callback:
        EXPECT_EQ(listener.stopped, 1);
        break;
    }
    Run(0.5f);
    if (action == StopAction::Callback) {
      EXPECT_EQ(listener.stopped, 1);
    }
    if (object) object->Destroy();
  }

  // Stopping a looping system, and stopping with a clear, call back in the same way.
  for (StopBehavior behavior : {StopBehavior::StopEmitting, StopBehavior::StopEmittingAndClear}) {
    auto& ps = Make("loop", [](ParticleSystem& s) {
      s.main.startLifetime = 0.5f;
      s.main.stopAction = StopAction::Callback;
      s.emission.rateOverTime = 20;
    });
    auto& listener = ps.object().Add<Listener>();
    Run(1);
    ps.Stop(true, behavior);
    EXPECT_FALSE(ps.isPlaying());
    EXPECT_EQ(ps.IsAlive(), behavior == StopBehavior::StopEmitting);
    Run(0.1f);
    EXPECT_EQ(listener.stopped, behavior == StopBehavior::StopEmitting ? 0 : 1);
    Run(0.5f);
    EXPECT_EQ(listener.stopped, 1);
    ps.object().Destroy();
  }

  // A clear at time scale 0 still reports the stop at the next frame.
  auto& frozen = Make("frozen", [](ParticleSystem& s) {
    s.main.stopAction = StopAction::Callback;
    s.emission.rateOverTime = 20;
  });
  auto& frozenListener = frozen.object().Add<Listener>();
  Run(0.5f);
  Time::SetScale(0);
  frozen.Stop(true, StopBehavior::StopEmittingAndClear);
  Run(1.f / 60);
  EXPECT_EQ(frozenListener.stopped, 1);
  Time::SetScale(1);
}

TEST_F(Particles, SimulationSpaceDecidesWhetherParticlesFollowTheEmitter) {
  Object& carrier = world.Create("carrier");
  auto make = [&](SimulationSpace space) -> ParticleSystem& {
    return Make(
        "emitter",
        [&](ParticleSystem& s) {
          s.main.simulationSpace = space;
          s.main.customSimulationSpace = Ref<Transform>(carrier.transform());
          s.emission.bursts = {{.time = 0, .count = 1}};
        },
        &carrier.transform());
  };
  ParticleSystem& local = make(SimulationSpace::Local);
  ParticleSystem& inWorld = make(SimulationSpace::World);
  ParticleSystem& custom = make(SimulationSpace::Custom);
  Run(0.1f);
  ASSERT_EQ(local.particleCount() + inWorld.particleCount() + custom.particleCount(), 3);

  // The emitters move within the carrier: local particles follow, world and carrier ones stay.
  for (ParticleSystem* ps : {&local, &inWorld, &custom}) ps->transform().SetLocalPosition({2, 0});
  EXPECT_NEAR(local.WorldPosition(local.particles()[0]).x, 2, 1e-5);
  EXPECT_NEAR(inWorld.WorldPosition(inWorld.particles()[0]).x, 0, 1e-5);
  EXPECT_NEAR(custom.WorldPosition(custom.particles()[0]).x, 0, 1e-5);
  // The carrier scrolls: only world particles are left behind.
  carrier.transform().SetPosition({0, -3});
  EXPECT_NEAR(local.WorldPosition(local.particles()[0]).y, -3, 1e-5);
  EXPECT_NEAR(inWorld.WorldPosition(inWorld.particles()[0]).y, 0, 1e-5);
  EXPECT_NEAR(custom.WorldPosition(custom.particles()[0]).y, -3, 1e-5);

  // Newly born particles start at the emitter in every space, and fly along its up axis turned into the space.
  carrier.transform().SetRotation(90);  // up now points left
  for (ParticleSystem* ps : {&local, &inWorld, &custom}) {
    ps->Clear();
    ps->main.startSpeed = 1;
    ps->Emit(1);
    Vec2 born = ps->WorldPosition(ps->particles()[0]);
    EXPECT_NEAR(born.x, 0, 1e-5);
    EXPECT_NEAR(born.y, -1, 1e-5);
    Run(1.f / 60);
    Vec2 moved = ps->WorldPosition(ps->particles()[0]) - born;
    EXPECT_NEAR(moved.x, -1.f / 60, 1e-4);
    EXPECT_NEAR(moved.y, 0, 1e-4);
  }
}

TEST_F(Particles, GravityPullsDownTheWorldAndAddedVelocityKeepsItsAxes) {
  auto make = [&](const std::function<void(ParticleSystem&)>& configure) -> ParticleSystem& {
    auto& ps = Make("turned", [&](ParticleSystem& s) {
      s.emission.bursts = {{.time = 0, .count = 1}};
      configure(s);
    });
    ps.transform().SetRotation(90);  // its up points left, its right points up
    return ps;
  };
  auto& falling = make([](ParticleSystem& s) { s.main.gravityModifier = 1; });
  auto& worldPush = make([](ParticleSystem& s) {
    s.overLifetime.velocityX = 2;
    s.overLifetime.velocityInWorld = true;
  });
  auto& ownPush = make([](ParticleSystem& s) { s.overLifetime.velocityX = 2; });
  Run(0.5f + 1.f / 60);                                // born in the first frame, moved in the next thirty
  constexpr float kDrop = 9.81f / 3600 * 30 * 31 / 2;  // the velocity grows before each move
  Vec2 fell = falling.WorldPosition(falling.particles()[0]);
  EXPECT_NEAR(fell.x, 0, 1e-4);
  EXPECT_NEAR(fell.y, -kDrop, 1e-3);
  Vec2 pushed = worldPush.WorldPosition(worldPush.particles()[0]);
  EXPECT_NEAR(pushed.x, 1, 1e-4);
  EXPECT_NEAR(pushed.y, 0, 1e-4);
  Vec2 own = ownPush.WorldPosition(ownPush.particles()[0]);
  EXPECT_NEAR(own.x, 0, 1e-4);
  EXPECT_NEAR(own.y, 1, 1e-4);
}

TEST_F(Particles, PlayingPausingStoppingAndClearingReachTheChildren) {
  auto& parent = Make("parent", [](ParticleSystem& s) {
    s.main.playOnAwake = false;
    s.emission.rateOverTime = 30;
  });
  auto& child = Make(
      "child",
      [](ParticleSystem& s) {
        s.main.playOnAwake = false;
        s.emission.rateOverTime = 30;
      },
      &parent.transform());
  EXPECT_TRUE(parent.isStopped());
  EXPECT_FALSE(parent.IsAlive());
  Run(0.5f);
  EXPECT_EQ(parent.particleCount() + child.particleCount(), 0);

  parent.Play();
  EXPECT_TRUE(parent.isPlaying());
  EXPECT_TRUE(child.isPlaying());
  Run(0.5f);
  EXPECT_EQ(child.particleCount(), 15);

  parent.Pause();
  EXPECT_TRUE(child.isPaused());
  EXPECT_FALSE(child.isPlaying());
  float age = child.particles()[0].age;
  Run(0.5f);
  EXPECT_EQ(child.particles()[0].age, age);
  EXPECT_EQ(child.particleCount(), 15);
  parent.Play();  // resumes where it was
  EXPECT_TRUE(child.isPlaying());
  Run(0.5f);
  EXPECT_EQ(child.particleCount(), 30);

  parent.Stop(false);  // the child goes on
  EXPECT_FALSE(parent.isPlaying());
  EXPECT_TRUE(parent.IsAlive(false));
  EXPECT_TRUE(child.isPlaying());
  parent.Stop();
  parent.Clear(false);
  EXPECT_FALSE(parent.IsAlive(false));
  EXPECT_TRUE(parent.IsAlive());  // the child's particles live on
  parent.Clear();
  EXPECT_FALSE(parent.IsAlive());

  // Deactivating forgets everything; enabling again plays afresh when playing on awake.
  child.main.playOnAwake = true;
  parent.Play();
  Run(0.2f);
  parent.object().SetActive(false);
  EXPECT_EQ(child.particleCount(), 0);
  EXPECT_TRUE(child.isStopped());
  parent.object().SetActive(true);
  EXPECT_FALSE(parent.isPlaying());
  EXPECT_TRUE(child.isPlaying());
}

TEST_F(Particles, DurationAndStartValuesSetFromCodeTakeEffect) {
  auto& ps = Make("flame", [](ParticleSystem& s) {
    s.main.playOnAwake = false;
    s.main.looping = false;
    s.emission.rateOverTime = 20;
  });
  ps.main.duration = 0.5f;
  ps.main.startLifetime = 0.8f;
  ps.main.startSize = 2.5f;
  ps.main.startDelay = 0.25f;
  ps.Play();
  Run(0.2f);
  EXPECT_EQ(ps.particleCount(), 0);  // still in its delay
  Run(0.6f);
  EXPECT_EQ(ps.particleCount(), 10);
  EXPECT_FALSE(ps.isEmitting());
  EXPECT_TRUE(ps.isPlaying());
  EXPECT_FLOAT_EQ(ps.time(), 0.5f);
  EXPECT_EQ(ps.particles()[0].lifetime, 0.8f);
  EXPECT_EQ(ps.particles()[0].startSize, 2.5f);
  // Its cycle is over but its particles are out: playing again starts a new cycle beside them.
  ps.main.startDelay = 0;
  ps.Play();
  EXPECT_TRUE(ps.isEmitting());
  Run(0.1f);
  EXPECT_EQ(ps.particleCount(), 12);
  ps.Stop();
  Run(0.9f);  // the youngest particle was born just before the stop
  EXPECT_FALSE(ps.IsAlive());
  EXPECT_FALSE(ps.isPlaying());

  // A prewarmed loop starts as if it had run a whole cycle.
  auto& warm = Make("warm", [](ParticleSystem& s) {
    s.main.prewarm = true;
    s.main.duration = 2;
    s.main.startLifetime = 5;
    s.emission.rateOverTime = 10;
  });
  EXPECT_EQ(warm.particleCount(), 20);
  EXPECT_NEAR(warm.particles()[0].age, 1.9f, 0.02f);  // the first came a tenth of a second in
}

TEST_F(Particles, ShapesPlaceAndAimParticlesAndOneSeedGivesOneRun) {
  auto sample = [&](ParticleShape shape) {
    auto& ps = Make("shape", [&](ParticleSystem& s) {
      s.shape = shape;
      s.main.startSpeed = 1;
      s.emission.bursts = {{.time = 0, .count = 40}};
    });
    Run(1.f / 60);
    std::vector<Particle> out(ps.particles().begin(), ps.particles().end());
    ps.object().Destroy();
    return out;
  };
  for (const Particle& p : sample({.type = ParticleShapeType::Cone, .radius = 0, .angle = 30})) {
    EXPECT_NEAR(p.position.Length(), 0, 1e-6);
    EXPECT_LE(std::fabs(DeltaAngle(0, p.velocity.Angle())), 30.001f);
  }
  for (const Particle& p : sample({.type = ParticleShapeType::Cone, .radius = 2, .angle = 20})) {
    EXPECT_LE(std::fabs(p.position.x), 2);
    // The base fans out: the right end leans right by the whole angle.
    EXPECT_NEAR(DeltaAngle(0, p.velocity.Angle()), -20 * p.position.x / 2, 1e-3);
  }
  for (const Particle& p :
       sample({.type = ParticleShapeType::Circle, .radius = 1.5f, .arc = 90, .emitFromEdge = true})) {
    EXPECT_NEAR(p.position.Length(), 1.5f, 1e-5);
    EXPECT_GE(p.position.x, -1e-5);
    EXPECT_GE(p.position.y, -1e-5);
    EXPECT_NEAR(Vec2::Dot(p.position * (1 / 1.5f), p.velocity), 1, 1e-5);  // straight out
  }
  for (const Particle& p : sample({.type = ParticleShapeType::Box, .box = {2, 1}, .position = {3, 0}})) {
    EXPECT_NEAR(p.position.x, 3, 1.00001f);
    EXPECT_LE(std::fabs(p.position.y), 0.50001f);
    EXPECT_NEAR(p.velocity.y, 1, 1e-6);
  }
  for (const Particle& p : sample({.type = ParticleShapeType::Edge, .radius = 1, .rotation = 90})) {
    EXPECT_NEAR(p.position.x, 0, 1e-5);  // the edge turned upright, flying left
    EXPECT_NEAR(p.velocity.x, -1, 1e-5);
  }

  ParticleShape spread{.type = ParticleShapeType::Circle, .radius = 1};
  Random::Seed(3);
  auto first = sample(spread);
  Random::Seed(3);
  auto second = sample(spread);
  ASSERT_EQ(first.size(), second.size());
  for (size_t i = 0; i < first.size(); ++i) EXPECT_EQ(first[i].position, second[i].position);
}

TEST_F(Particles, TriggerAndCollisionHooksFireOncePerEnteringParticle) {
  Object& ship = world.Create("ship");
  ship.transform().SetPosition({0, 2});
  Object& rock = world.Create("rock");
  rock.transform().SetPosition({0, 4});
  rock.transform().SetLocalScale({2, 2});  // its circle grows with it
  auto& rockListener = rock.Add<Listener>();
  auto& ps = Make("stream", [&](ParticleSystem& s) {
    s.main.startSpeed = 4;
    s.main.startSize = 0.2f;
    s.main.startLifetime = 2;
    s.emission.bursts = {{.time = 0, .count = 3, .cycles = 3, .interval = 0.2f}};
    s.collision.targets = {{Ref<Object>(rock), 0.25f}};
  });
  auto& listener = ps.object().Add<Listener>();
  ps.SetTrigger(1, &ship, 0.3f);
  EXPECT_EQ(ps.Trigger(0), nullptr);
  EXPECT_EQ(ps.Trigger(1), &ship);

  Run(1.5f);  // every particle flies through the ship, staying inside for several frames, then meets the rock
  EXPECT_EQ(listener.triggers, 9);
  for (const ParticleContact& c : listener.contacts) {
    EXPECT_EQ(c.target, 1);
    EXPECT_EQ(c.other.get(), &ship);
    EXPECT_NEAR(c.position.y, 2 - 0.3f - 0.1f, 4.f / 60);  // where it came within reach of the ship
    EXPECT_NEAR(c.velocity.y, 4, 1e-4);
  }
  EXPECT_EQ(listener.collisions, 9);
  EXPECT_EQ(listener.lastOther, &rock);
  EXPECT_EQ(rockListener.collisions, 9);
  EXPECT_EQ(rockListener.lastOther, &ps.object());

  // An inactive target meets nothing; when it comes back, the particles inside it enter anew.
  listener.triggers = 0;
  ps.Clear();
  ps.transform().SetPosition({0, 2});
  ship.SetActive(false);
  ps.Emit(2);
  Run(0.05f);
  EXPECT_EQ(listener.triggers, 0);
  ship.SetActive(true);
  Run(1.f / 60);
  EXPECT_EQ(listener.triggers, 2);
}

TEST_F(Particles, HooksMayStopOrDisableTheSystemMidStep) {
  Object& ship = world.Create("ship");
  auto& ps = Make("stream", [&](ParticleSystem& s) {
    s.emission.bursts = {{.time = 0, .count = 20}};
    s.trigger.targets = {{Ref<Object>(ship), 1}};
  });
  auto& listener = ps.object().Add<Listener>();
  int calls = 0;
  struct Stopper : Component {
    std::function<void()> run;
    void OnParticleTrigger() override { run(); }
  };
  ps.object().Add<Stopper>().run = [&] {
    if (++calls == 3) ps.object().SetActive(false);
  };
  Run(0.1f);
  EXPECT_EQ(calls, 3);
  EXPECT_EQ(listener.triggers, 3);
  EXPECT_EQ(ps.particleCount(), 0);
}

}  // namespace
}  // namespace sw
