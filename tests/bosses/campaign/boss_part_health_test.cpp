// The part health of bosses 4 to 6: start health by mode and difficulty, one break that tells the listener and
// shakes the camera the boss's way, and the flash that hits do not restart.
#include "bosses/campaign/common/boss_part_health.hpp"

#include <gtest/gtest.h>

#include <tuple>

#include "battle/enemy/enemy_links.hpp"
#include "bosses/campaign/boss5/boss5_health_manager.hpp"
#include "bosses/campaign/common/boss_aim.hpp"
#include "bosses/campaign/common/late_boss_ending.hpp"
#include "foundation/effects/camera_shake.hpp"
#include "foundation/state/static_variable.hpp"
#include "support/offscreen_runtime.hpp"

namespace sw::Boss4::Manager {
namespace {

struct Listener : IBoss4 {
  int destroyed = 0, stopped = 0;
  void OnDestroyWeapon() override { ++destroyed; }
  void OnFire() override {}
  void OnStopFire() override { ++stopped; }
};

class PartHealth : public test::OffscreenRuntime {
 protected:
  void TearDown() override {
    StaticVariable::SetPlaymode(PlayMode::CAMPAIGN_NORMAL);
    StaticVariable::Choose_difficultly = 0;
    StaticVariable::Selected_Level = 0;
    EnemyLinks::Get() = {};
  }
  // A part with its bar, woken with `base` as its authored health.
  template <class T>
  T& Part(int base) {
    Object& o = World::Get().Create("Part");
    o.SetActive(false);
    Object& bar = World::Get().Create("Bar", &o.transform());
    Object& back = World::Get().Create("Back", &bar.transform());
    World::Get().Create("Fill", &back.transform());
    T& part = o.Add<T>();
    part.healthbar = Ref<Transform>(&bar.transform());
    part.BaseHealth = base;
    o.SetActive(true);
    return part;
  }
};

// Level 5 cuts 20 %, hard and crazy then multiply by 1.5 and 2.5; the arena triples boss 4's authored health
// and leaves boss 6's cut; endless takes 18000 grown by 3 % a second, whatever the authored health.
TEST_F(PartHealth, StartHealthByModeAndDifficulty) {
  StaticVariable::Selected_Level = 5;
  for (auto [difficulty, expected] : {std::pair{0, 8000}, {1, 12000}, {2, 20000}}) {
    StaticVariable::Choose_difficultly = difficulty;
    EXPECT_EQ(Part<Boss4_HealthManager>(10000).health, expected);
    EXPECT_EQ(Part<Boss6_HealthManager>(10000).health, expected);
  }
  StaticVariable::Choose_difficultly = 0;
  StaticVariable::SetPlaymode(PlayMode::ARENA);
  EXPECT_EQ(Part<Boss4_HealthManager>(10000).health, 30000);
  EXPECT_EQ(Part<Boss6_HealthManager>(10000).health, 8000);
  StaticVariable::SetPlaymode(PlayMode::ENDLESS);
  const double start = Time::time() - 100;
  EnemyLinks::Get().levelStartTime = [start] { return start; };
  Boss4_HealthManager& endless = Part<Boss4_HealthManager>(1);
  EXPECT_NEAR(static_cast<float>(Part<Boss4_HealthManager>(5).health), 72000.f, 20.f);
  EXPECT_EQ(endless.EndlessHealth(100), 72000);
}

// A hit to exactly 0 breaks the part once and tells the listener the boss's way; a later hit changes nothing; a
// part without a listener stops taking damage but tells nobody.
TEST_F(PartHealth, BreaksOnceAndTellsItsListener) {
  StaticVariable::Selected_Level = 20;  // no cut on normal
  Listener four, six;
  Boss4_HealthManager& a = Part<Boss4_HealthManager>(100);
  a.registerListener(&four);
  a.DecreaHealth(99);
  EXPECT_TRUE(a.isHurt);
  EXPECT_TRUE(a.healthbar->object().activeSelf());
  a.DecreaHealth(1);
  a.DecreaHealth(50);
  EXPECT_FALSE(a.isHurt);
  EXPECT_EQ(a.health, 0);
  EXPECT_EQ(four.destroyed, 1);
  EXPECT_FALSE(a.healthbar->object().activeSelf());

  Boss6_HealthManager& b = Part<Boss6_HealthManager>(100);
  b.registerListener(&six);
  b.DecreaHealth(500);
  EXPECT_EQ(six.stopped, 1);
  EXPECT_EQ(six.destroyed, 0);

  Boss4_HealthManager& alone = Part<Boss4_HealthManager>(100);
  alone.DecreaHealth(100);
  EXPECT_FALSE(alone.isHurt);
  EXPECT_TRUE(alone.healthbar->object().activeSelf());
}

// A break shakes the camera: bosses 4 and 6 with the camera's own settings (0.3 s here), boss 5 with its own
// 0.6 s. Only a part with a listener shakes.
TEST_F(PartHealth, ABreakShakesTheBossesWay) {
  StaticVariable::Selected_Level = 20;
  Object& camera = World::Get().Create("Camera");
  CameraShake& shake = camera.Add<CameraShake>();
  Steps(1);
  Listener listener;
  auto breakAndTime = [&](BossPartHealth& part, bool heard) {
    if (heard) part.registerListener(&listener);
    part.isHurt = true;
    part.DecreaHealth(part.health);
    int frames = 0;
    while (shake.shaking() && frames < 120) {
      Steps(1);
      ++frames;
    }
    return static_cast<float>(frames) / 60.f;
  };
  EXPECT_NEAR(breakAndTime(Part<Boss4_HealthManager>(100), true), 0.3f, 0.05f);
  EXPECT_NEAR(breakAndTime(Part<Boss6_HealthManager>(100), true), 0.3f, 0.05f);
  EXPECT_NEAR(breakAndTime(Part<Boss5_HealthManager>(100), true), 0.6f, 0.05f);
  EXPECT_EQ(breakAndTime(Part<Boss5_HealthManager>(100), false), 0.f);
  camera.Destroy();
}

// Hits during a flash start no new one; the first hit after it has ended does.
TEST_F(PartHealth, HitsDuringAFlashDoNotRestartIt) {
  Boss4_HealthManager& p = Part<Boss4_HealthManager>(1000);
  p.DecreaHealth(1);
  EXPECT_FALSE(p.transitionColorDone());
  Steps(3);
  p.DecreaHealth(1);
  Steps(60);
  EXPECT_TRUE(p.transitionColorDone());
  p.DecreaHealth(1);
  EXPECT_FALSE(p.transitionColorDone());
}

// The late bosses' gold drip: one call per 2 % of a start health of 1000 lost (50 marks), a step's loss rounded
// halves to even and not carried over, and no call once the health is gone.
TEST_F(PartHealth, GoldDripsOneCallPerMarkLost) {
  StaticVariable::Selected_Level = 20;
  int calls = 0;
  EnemyLinks::Get().spawnGold = [&](Vec2, int kind, int min, int max) {
    ++calls;
    EXPECT_EQ(kind, 0);
    EXPECT_EQ(min, 1);
    EXPECT_EQ(max, 3);
  };
  Boss4_HealthManager& body = Part<Boss4_HealthManager>(1000);
  body.StartRoutine(LateBossEnding::GoldDrip(Ref<HealthManager>(&body), 1000, 50, [] { return 0; }));
  struct Step {
    int health, calls;
  };
  // 1000 -> 900 is five marks; 890 is half a mark (rounds to none, and is dropped); 880 is 0.5 again from 890.
  for (auto [health, expected] : {Step{900, 5}, {890, 5}, {880, 5}, {860, 6}, {0, 6}, {-50, 6}}) {
    body.health = health;
    Steps(13);  // a little more than one drip step
    EXPECT_EQ(calls, expected) << "at health " << health;
  }
}

// A mount's down axis toward the target: 0 straight below, 90 to the right (down axis turned to +x), and -180 for a
// target above, unwrapped, so a clamp holds it at the far limit. The eased turn goes the short way and lands.
TEST(BossAimTest, DownAtClampAndBlend) {
  EXPECT_NEAR(BossAim::DownAt({0, 3}, {0, -2}), 0.f, 1e-3f);
  EXPECT_NEAR(BossAim::DownAt({0, 0}, {2, 0}), 90.f, 1e-3f);
  EXPECT_NEAR(BossAim::DownAt({0, 0}, {0, 4}), -180.f, 1e-3f);
  EXPECT_NEAR(BossAim::DownAt({0, 0}, {1, 0.001f}), -270.f, 0.1f);  // right and a hair above
  EXPECT_EQ(BossAim::Clamp(BossAim::DownAt({0, 0}, {0, 4}), 60), -60.f);
  EXPECT_NEAR(std::abs(BossAim::Blend(170, -170, 0.5f, 1)), 180.f, 1e-2f);  // through 180, not through 0
  EXPECT_NEAR(BossAim::Blend(10, 50, 100, 1), 50.f, 1e-3f);                 // the factor is held to 1
  const float step = BossAim::Blend(0, 90, 2, 0.1f);
  EXPECT_GT(step, 0.f);
  EXPECT_LT(step, 20.f);
}

}  // namespace
}  // namespace sw::Boss4::Manager
