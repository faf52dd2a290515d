// Campaign boss 4 on its real content: its arrival, its three phases and the breaks that change them, the
// difficulty values of its weapons, its death, and its three shots.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "battle/enemy/enemy_links.hpp"
#include "bosses/campaign/boss4/boss4_controller.hpp"
#include "bosses/campaign/boss4/boss4_projectiles.hpp"
#include "bosses/campaign/boss4/boss4_weapons.hpp"
#include "foundation/state/static_variable.hpp"
#include "platform/particles/particle_system.hpp"
#include "support/offscreen_runtime.hpp"

namespace sw::Boss4::Manager {
namespace {

class Boss4 : public test::OffscreenRuntime {
 protected:
  void SetUp() override {
    OffscreenRuntime::SetUp();
    StaticVariable::Selected_Level = 20;  // no cut on normal
    StaticVariable::Choose_difficultly = 0;
    auto& links = EnemyLinks::Get();
    links.addTarget = [this](Transform& t) { targets.push_back(t.object().name()); };
    links.removeTarget = [this](Transform& t) {
      auto it = std::find(targets.begin(), targets.end(), t.object().name());
      if (it != targets.end()) targets.erase(it);
    };
    links.addScore = [this](int points) { score += points; };
    links.countKill = [this] { ++kills; };
  }
  void TearDown() override {
    EnemyLinks::Get() = {};
    StaticVariable::Selected_Level = 0;
    StaticVariable::Choose_difficultly = 0;
    Pool::DespawnAll();
  }
  void Seconds(float s) { Steps(static_cast<int>(s * 60.f + 0.5f)); }
  // Steps until `done` holds, for at most `limit` seconds; the seconds it took.
  template <class F>
  float Until(F done, float limit) {
    int frames = 0;
    while (!done() && frames < static_cast<int>(limit * 60)) {
      Steps(1);
      ++frames;
    }
    EXPECT_TRUE(done());
    return static_cast<float>(frames) / 60.f;
  }
  static bool Shown(Object& boss, const char* path) { return boss.transform().Find(path)->object().activeSelf(); }
  Object& Boss() {
    Object& boss = Template("Bosses/Boss4").Instantiate();
    boss.SetActive(true);
    return boss;
  }
  template <class T = Boss4_HealthManager>
  static T& Part(Object& boss, const char* path) {
    return boss.transform().Find(path)->object().Require<T>();
  }
  static bool Hittable(Object& boss, const char* path) {
    return boss.transform().Find(path)->object().Require<Collider>().enabled();
  }
  static void Break(Object& boss, const char* path) {
    auto& part = Part(boss, path);
    part.DecreaHealth(part.health);
  }
  static int Spawned(const char* name) {
    int n = 0;
    for (Scene* scene : {&World::Get().activeScene(), &World::Get().poolScene()})
      for (Object* o : scene->roots()) n += o->name() == name && o->activeSelf();
    return n;
  }
  bool Targeted(const char* name) const { return std::count(targets.begin(), targets.end(), name) > 0; }

  std::vector<std::string> targets;
  int score = 0, kills = 0;
};

// The warning first; the boss enters from y = 8 after 2 s and reaches its hover point at 1.5 units a second;
// its guns open only after the smoke opening. Three gun breaks start phase 2, whose pods open their caps and are
// hittable once the animation ends; four breaks there start the final phase, in which only the keep is hit. Its
// death scores 500, counts one kill and switches it off 3 + 1.5 s later. Nothing can be hit, or is aimed at,
// before it first attacks.
TEST_F(Boss4, GoesThroughItsPhasesToItsDeath) {
  Object& boss = Boss();
  Boss4_Controller& b = boss.Require<Boss4_Controller>();
  Steps(1);
  EXPECT_EQ(Spawned("Boss4Warning"), 1);
  Seconds(2.05f);
  EXPECT_GT(boss.transform().position().y, 7.5f);
  EXPECT_EQ(b.mState, Boss4_Controller::NONE);
  Seconds(5.5f / 1.5f + 0.2f);
  EXPECT_EQ(b.mState, Boss4_Controller::STATE1);
  EXPECT_NEAR(boss.transform().position().y, 2.5f, 0.05f);
  EXPECT_EQ(Spawned("Boss4Warning"), 0);  // it ended itself
  EXPECT_FALSE(Hittable(boss, "GunLeft"));
  EXPECT_TRUE(targets.empty());
  Seconds(2.6f);
  for (const char* gun : {"GunCenter", "GunLeft", "GunRight"}) EXPECT_TRUE(Hittable(boss, gun)) << gun;
  EXPECT_TRUE(Targeted("GunLeft"));
  EXPECT_FALSE(Hittable(boss, "HandLeft"));
  EXPECT_FALSE(Hittable(boss, "PodLeft"));
  Seconds(2);
  EXPECT_GT(Spawned("Boss4Bolt"), 0);

  Break(boss, "GunLeft");
  Break(boss, "GunRight");
  EXPECT_EQ(b.mState, Boss4_Controller::STATE1);
  EXPECT_FALSE(Part<Boss4_Gun1_Controller>(boss, "GunLeft").enabled());
  EXPECT_FALSE(Targeted("GunLeft"));
  Break(boss, "GunCenter");
  EXPECT_EQ(b.mState, Boss4_Controller::STATE2);
  EXPECT_EQ(b.stateBoss, 0);
  EXPECT_EQ(score, 150);
  // Back to the hover point, the smoke opening, then the caps open.
  Until([&] { return Shown(boss, "PodLeft/OpenEffect"); }, 6 + 2.5f);
  Seconds(1.5f);
  EXPECT_FALSE(Hittable(boss, "PodLeft"));
  Seconds(0.2f);
  EXPECT_TRUE(Hittable(boss, "PodLeft"));
  EXPECT_FALSE(Shown(boss, "PodLeft/Cap"));
  EXPECT_TRUE(Hittable(boss, "HandLeft"));  // the first round's volleys have begun

  for (const char* part : {"HandLeft", "PodLeft", "HandRight"}) Break(boss, part);
  EXPECT_EQ(b.mState, Boss4_Controller::STATE2);
  EXPECT_FALSE(boss.Require<Collider>().enabled());
  Break(boss, "PodRight");
  EXPECT_EQ(b.mState, Boss4_Controller::FINAL);
  EXPECT_TRUE(boss.Require<Collider>().enabled());
  EXPECT_TRUE(Targeted("Boss4"));
  EXPECT_EQ(score, 350);

  Boss4_HealthManager& keep = boss.Require<Boss4_HealthManager>();
  keep.DecreaHealth(keep.health);
  EXPECT_EQ(score, 850);
  EXPECT_EQ(kills, 1);
  EXPECT_FALSE(Targeted("Boss4"));
  Seconds(3 + 1.4f);
  EXPECT_TRUE(boss.activeSelf());
  Seconds(0.2f);
  EXPECT_FALSE(boss.activeSelf());
}

// The phases count breaks, not parts: any three guns, then the hands and pods in any order; the body then opens
// and its break ends the boss.
TEST_F(Boss4, PhasesChangeWhateverTheBreakOrder) {
  const std::vector<std::vector<const char*>> orders = {
      {"GunCenter", "GunRight", "GunLeft", "PodRight", "PodLeft", "HandRight", "HandLeft"},
      {"GunRight", "GunLeft", "GunCenter", "HandRight", "PodLeft", "PodRight", "HandLeft"},
      {"GunLeft", "GunCenter", "GunRight", "HandLeft", "HandRight", "PodLeft", "PodRight"}};
  for (const auto& order : orders) {
    Object& boss = Boss();
    Boss4_Controller& b = boss.Require<Boss4_Controller>();
    Until([&] { return b.mState == Boss4_Controller::STATE1; }, 8);
    const Boss4_Controller::STATE expected[] = {
        Boss4_Controller::STATE1, Boss4_Controller::STATE1, Boss4_Controller::STATE2, Boss4_Controller::STATE2,
        Boss4_Controller::STATE2, Boss4_Controller::STATE2, Boss4_Controller::FINAL};
    for (size_t i = 0; i < order.size(); ++i) {
      Break(boss, order[i]);
      EXPECT_EQ(b.mState, expected[i]) << "after breaking " << order[i];
    }
    EXPECT_TRUE(boss.Require<Collider>().enabled());
    const int before = kills;
    Boss4_HealthManager& keep = boss.Require<Boss4_HealthManager>();
    keep.DecreaHealth(keep.health);
    EXPECT_EQ(kills - before, 1);
    Seconds(3 + 1.4f + 0.2f);
    EXPECT_FALSE(boss.activeSelf()) << "after " << order.front() << " first";
    boss.Destroy();
    Pool::DespawnAll();
    Steps(1);
  }
}

// Phase 2 runs in rounds: aimed volleys while swaying, and every third round the beams at the hover point; each
// round ends with a salvo from the pods. A broken hand sits the rounds out; breaking a hand puts its beam out.
TEST_F(Boss4, PhaseTwoRoundsAndItsBeams) {
  Object& boss = Boss();
  Boss4_Controller& b = boss.Require<Boss4_Controller>();
  Seconds(2 + 5.5f / 1.5f + 0.2f + 2.6f);
  for (const char* gun : {"GunCenter", "GunLeft", "GunRight"}) Break(boss, gun);
  Until([&] { return Shown(boss, "PodLeft/OpenEffect"); }, 6 + 2.5f);
  Seconds(1 + 0.05f);  // the cap wait: round 1 begins
  EXPECT_EQ(b.cycle, 1);
  Object& leftBeam = boss.transform().Find("HandLeft/Arm/FirePoint/LaserLine")->object();
  const float round = b.intervalBetweenWeapon + b.wait4fire;  // 5.5 + 6 on normal
  EXPECT_FLOAT_EQ(round, 11.5f);
  Seconds(b.intervalBetweenWeapon + 0.3f);  // the salvo's warning comes 0.2 s before its first missile
  EXPECT_GT(Spawned("Boss4Missile"), 0);
  Seconds(b.wait4fire - 0.3f + round);  // round 3: to the hover point, the lead, the charge
  EXPECT_EQ(b.cycle, 3);
  Seconds(1 + 2 + 0.1f);
  EXPECT_TRUE(leftBeam.activeSelf());
  Break(boss, "HandLeft");
  EXPECT_FALSE(leftBeam.activeSelf());
  Object& rightBeam = boss.transform().Find("HandRight/Arm/FirePoint/LaserLine")->object();
  EXPECT_TRUE(rightBeam.activeSelf());
  Seconds(3.3f);  // the sweep's end puts the beam out
  EXPECT_FALSE(rightBeam.activeSelf());
}

// The difficulty's numbers: the phase-2 waits, a gun's burst size (nearest, halves to even) and rest, also after
// the gun is enabled again, a hand's volley and a pod's salvo.
TEST_F(Boss4, DifficultySetsItsWeapons) {
  struct Case {
    int difficulty;
    float interval, wait4fire;
    int gunRate;
    float gunWait;
    int handRate, podRate;
    float podDelay;
  } cases[] = {
      {0, 5.5f, 6.f, 3, 2.f, 3, 8, 0.15f},
      {1, 5.f, 5.5f, 4, 1.75f, 4, 10, 0.125f},
      {2, 4.5f, 5.f, 5, 1.5f, 5, 12, 0.1f},
      {5, 4.5f, 6.f, 3, 2.f, 5, 8, 0.15f},
  };
  for (const Case& c : cases) {
    StaticVariable::Choose_difficultly = c.difficulty;
    Object& boss = Template("Bosses/Boss4").Instantiate();
    boss.SetActive(true);
    const Boss4_Controller& b = boss.Require<Boss4_Controller>();
    EXPECT_FLOAT_EQ(b.intervalBetweenWeapon, c.interval) << c.difficulty;
    EXPECT_FLOAT_EQ(b.wait4fire, c.wait4fire) << c.difficulty;
    auto& gun = Part<Boss4_Gun1_Controller>(boss, "GunLeft");
    for (int enable = 0; enable < 2; ++enable) {  // a second enable does not compound the first
      EXPECT_EQ(gun.FireRate, c.gunRate) << c.difficulty;
      EXPECT_FLOAT_EQ(gun.wait4fire, c.gunWait) << c.difficulty;
      gun.object().SetActive(false);
      gun.object().SetActive(true);
    }
    EXPECT_EQ(Part<Boss4_LaserHand>(boss, "HandLeft").FireRate, c.handRate) << c.difficulty;
    EXPECT_EQ(Part<Boss4_Tomahawk>(boss, "PodLeft").FireRate, c.podRate) << c.difficulty;
    EXPECT_FLOAT_EQ(Part<Boss4_Tomahawk>(boss, "PodLeft").delayShot, c.podDelay) << c.difficulty;
    boss.Destroy();
    Steps(1);
  }
  // A burst of 5 is 7 on hard (6.75) and 8 on crazy (8.25).
  EXPECT_EQ(RoundToInt(5 * Boss4_Gun1_Controller::kHardRate), 7);
  EXPECT_EQ(RoundToInt(5 * Boss4_Gun1_Controller::kCrazyRate), 8);
}

// The sway crosses the hover point each move, within the limits; the tilt leans against the side.
TEST_F(Boss4, SwaysFromSideToSide) {
  Object& boss = Boss();
  Boss4_Controller& b = boss.Require<Boss4_Controller>();
  for (float x : {-0.3f, 0.4f}) {
    boss.transform().SetPosition({x, 2.5f});
    for (int i = 0; i < 20; ++i) {
      const Vec2 p = b.GetRandomPos({0, 2.5f});
      EXPECT_EQ(p.x > 0, x < 0);
      EXPECT_GE(std::abs(p.x), 0.5f);
      EXPECT_LE(std::abs(p.x), 1.2f);
      EXPECT_LE(std::abs(p.y - 2.5f), 0.5f);
    }
  }
  boss.transform().SetPosition({1, 2.5f});
  Steps(2);
  EXPECT_NEAR(boss.transform().rotation(), 360 - 3, 0.01f);
}

// The shell bursts after a second into nine shots 40 degrees apart, the first along its heading, and does no
// damage itself; the straight shot ends after its life with its impact shown; the aimed shot keeps its rotation
// while there is no ship to aim at.
TEST_F(Boss4, ItsShots) {
  Object& shell = Pool::Spawn(Template("Bosses/Boss4Shell"), {0, 0}, 20);
  Seconds(0.95f);
  EXPECT_EQ(Spawned("Boss4RingShot"), 0);
  Seconds(0.05f + 9 * 2 / 60.f + 0.05f);  // each gap of 0.02 s takes two frames
  EXPECT_FALSE(Pool::IsSpawned(shell));
  std::vector<float> angles;
  for (Scene* scene : {&World::Get().activeScene(), &World::Get().poolScene()})
    for (Object* o : scene->roots())
      if (o->name() == "Boss4RingShot" && o->activeSelf())
        angles.push_back(std::fmod(o->transform().rotation() + 360, 360));
  std::sort(angles.begin(), angles.end());
  ASSERT_EQ(angles.size(), 9u);
  for (size_t i = 0; i < 9; ++i) EXPECT_NEAR(angles[i], std::fmod(20 + 40.f * static_cast<float>(i), 360), 0.1f);

  Object& bolt = Pool::Spawn(Template("Bosses/Boss4Bolt"), {0, 0}, 0);
  Steps(3);  // physics steps at its own rate, so a single frame may not move it yet
  EXPECT_EQ(bolt.Require<Boss4_Projectile1>().BulletDamage, 35);
  EXPECT_LT(bolt.transform().position().y, 0);  // along its down axis
  Seconds(3.5f);
  EXPECT_TRUE(bolt.transform().Find("Explosion")->object().activeSelf());
  EXPECT_FALSE(bolt.Require<Collider>().enabled());
  Seconds(0.35f);
  EXPECT_FALSE(Pool::IsSpawned(bolt));

  Object& orb = Pool::Spawn(Template("Bosses/Boss4Orb"), {0, 0}, 30);
  EXPECT_NEAR(orb.transform().rotation(), 30, 0.01f);
}

}  // namespace
}  // namespace sw::Boss4::Manager
