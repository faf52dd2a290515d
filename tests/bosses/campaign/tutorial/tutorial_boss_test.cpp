// The tutorial's boss on the real content: its script from the fly-in to the sweep, the beam and hull that hurt
// ships on contact and while they stay, hits that only flash it, and the missile fans shared with later bosses.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "../../../battle/battle_fixture.hpp"
#include "bosses/campaign/common/missile_fan.hpp"
#include "bosses/campaign/tutorial/boss_laser_damageable.hpp"
#include "bosses/campaign/tutorial/boss_onboarding_controller.hpp"
#include "bosses/campaign/tutorial/boss_onboarding_health_manager.hpp"
#include "platform/render/scene/sprite.hpp"
#include "support/offscreen_runtime.hpp"

namespace sw {
namespace {

using Boss4::Manager::BOSS_LaserDamageable;
using Boss4::Manager::BOSS_Onboarding_Controller;
using Boss4::Manager::BOSS_Onboarding_HealthManager;

// A ship-sized probe on the player's layer that notes whether the beam or the hull touched it while the beam was
// on: where a ship would have been destroyed.
class SweepProbe : public Component {
 public:
  bool struck = false;
  Ref<Object> beam;

 protected:
  void OnTriggerEnter(Collider& other) override { Note(other); }
  void OnTriggerStay(Collider& other) override { Note(other); }

 private:
  void Note(Collider& other) {
    if (!beam || !beam->activeSelf()) return;
    const Object& o = other.object();
    struck = struck || o.Get<BOSS_LaserDamageable>() || o.Get<BOSS_Onboarding_Controller>();
  }
};
const bool kProbeRegistered = RegisterComponent<SweepProbe>("SweepProbe");

// A ship that also notes the frame of each hit.
class FrameShip : public test::FakeShip {
 public:
  void DecreaHealth(int damage) override {
    FakeShip::DecreaHealth(damage);
    frames.push_back(Time::frame());
  }
  std::vector<uint64_t> frames;
};
const bool kFrameShipRegistered = RegisterComponent<FrameShip>("FrameShip");

class TutorialBoss : public test::OffscreenRuntime {
 protected:
  void SetUp() override {
    OffscreenRuntime::SetUp();
    auto& links = EnemyLinks::Get();
    links.player = [this] { return player.get(); };
    links.supportShip = [this] { return support.get(); };
  }
  void TearDown() override { EnemyLinks::Get() = {}; }

  template <class Kind = test::FakeShip>
  Kind& Ship(const char* tag, Vec2 at) {
    Object& o = World::Get().Create(tag);
    o.SetTag(tag);
    o.SetLayer(Physics::layers().IndexOf("Player"));
    o.transform().SetPosition(at);
    o.Add<CircleCollider>().radius = 0.3f;
    Kind& ship = o.Add<Kind>();
    (std::string(tag) == "Player" ? player : support) = ship;
    return ship;
  }
  Object& Boss() {
    Object& boss = Template("Bosses/TutorialBoss").Instantiate();
    boss.SetActive(true);
    return boss;
  }
  static Object& Beam(Object& boss) { return boss.transform().Find("Picture/Body/Cannon/LaserLine")->object(); }
  void Seconds(float s) { Steps(static_cast<int>(s * 60.f + 0.5f)); }

  Ref<test::FakeShip> player, support;
};

// Flies in to (0, 3.5) in 8.5 s, drifts left, right and left within the legs' bounds, rises to (0, 5), and the
// beam comes on 5 s later, burns through the sweep and goes out, leaving the boss idle at (0, 5).
TEST_F(TutorialBoss, PlaysItsScriptFromTheFlyInToTheSweep) {
  Object& boss = Boss();
  Transform& t = boss.transform();
  Seconds(8.6f);
  EXPECT_NEAR(t.position().x, 0, 0.02f);
  EXPECT_NEAR(t.position().y, 3.5f, 0.02f);

  float minX = 0, maxX = 0, minY = 10, maxY = -10, seconds = 8.6f;
  Object& beam = Beam(boss);
  while (t.position().y < 4.2f && seconds < 40) {  // the drifts never rise above 4
    Seconds(0.1f), seconds += 0.1f;
    minX = std::min(minX, t.position().x), maxX = std::max(maxX, t.position().x);
    minY = std::min(minY, t.position().y), maxY = std::max(maxY, t.position().y);
    ASSERT_FALSE(beam.activeSelf());
  }
  // Three legs of 4 to 6.5 s each; the rise has begun.
  EXPECT_GE(seconds, 8.5f + 3 * 4);
  EXPECT_LE(seconds, 8.5f + 3 * 6.5f + 1);
  EXPECT_GE(minX, -1.5f - 0.01f);
  EXPECT_LE(minX, -1.f);
  EXPECT_GE(maxX, 1.f);
  EXPECT_LE(maxX, 1.5f + 0.01f);
  EXPECT_GE(minY, 3.f - 0.01f);

  while (t.position().y < 4.999f && seconds < 50) Seconds(0.05f), seconds += 0.05f;
  float untilBeam = 0;
  while (!beam.activeSelf() && untilBeam < 10) Seconds(0.05f), untilBeam += 0.05f;
  ASSERT_TRUE(beam.activeSelf());
  EXPECT_NEAR(untilBeam, 5, 0.4f);  // the 2 s wait and the 3 s charge after the rise
  EXPECT_NEAR(t.position().y, 5, 0.01f);

  Seconds(6.5f);  // half-way through the sweep the beam still burns
  EXPECT_TRUE(beam.activeSelf());
  Seconds(2);  // the sweep back has ended and the beam has closed
  EXPECT_FALSE(beam.activeSelf());
  EXPECT_NEAR(t.position().x, 0, 0.01f);
  EXPECT_NEAR(t.position().y, 5, 0.01f);
  EXPECT_NEAR(t.rotation(), 0, 0.1f);
}

// A ship in the beam takes 1000 when it enters and again while it stays, on frames that are a multiple of three
// and once a frame at most, and so does the support ship; an object that is neither takes nothing. How many of
// those frames also hold a physics step depends on where the 50 Hz steps fall among the 60 Hz frames, which
// earlier runs in the process move: 5 or 10 of the 30 frames.
TEST_F(TutorialBoss, TheBeamHurtsOnContactAndEveryThirdFrameInside) {
  Object& boss = Boss();
  boss.SetActive(false);  // the script stays out of it; the beam is switched on by hand
  boss.transform().SetPosition({0, 4});
  FrameShip& inside = Ship<FrameShip>("Player", {0, -2});
  FrameShip& escort = Ship<FrameShip>("SupportShip", {0.3f, 1});
  Object& rock = World::Get().Create("Rock");
  rock.SetLayer(Physics::layers().IndexOf("Player"));
  rock.transform().SetPosition({-0.2f, 0});
  rock.Add<CircleCollider>().radius = 0.3f;
  test::FakeShip& untagged = rock.Add<test::FakeShip>();
  Object& beam = Beam(boss);
  beam.transform().SetParent(nullptr);
  beam.SetActive(true);
  Steps(30);
  EXPECT_GE(inside.hits.size(), 6u);
  EXPECT_LE(inside.hits.size(), 12u);
  EXPECT_TRUE(std::all_of(inside.hits.begin(), inside.hits.end(), [](int d) { return d == 1000; }));
  for (size_t i = 1; i < inside.frames.size(); ++i) {
    EXPECT_EQ(inside.frames[i] % 3, 0u) << "hit " << i;
    EXPECT_GT(inside.frames[i], inside.frames[i - 1]) << "hit " << i;
  }
  EXPECT_EQ(escort.frames, inside.frames);
  EXPECT_TRUE(untagged.hits.empty());

  // Its closing animation switches the whole laser off.
  beam.transform().Find("Beam")->object().Require<Animator>().SetTrigger("Exit");
  Seconds(0.6f);
  EXPECT_FALSE(beam.activeSelf());
}

// The hull hurts a ship that touches it; player fire only flashes it and never changes its health.
TEST_F(TutorialBoss, TheHullHurtsOnContactAndHitsOnlyFlashIt) {
  Object& boss = Boss();
  test::FakeShip& ship = Ship("Player", {0, 7.7f});
  Steps(2);
  ASSERT_FALSE(ship.hits.empty());
  EXPECT_EQ(ship.hits.front(), BOSS_Onboarding_Controller::kContactDamage);

  auto& hull = boss.Require<BOSS_Onboarding_HealthManager>();
  Sprite& picture = boss.transform().Find("Picture/Body")->object().Require<Sprite>();
  const int health = hull.health;
  hull.DecreaHealth(5000);
  EXPECT_FALSE(hull.transitionColorDone());
  Steps(3);
  EXPECT_GT(picture.additive.r, 0.2f);
  hull.DecreaHealth(5000);  // a hit during the flash starts no second one
  Seconds(0.3f);
  EXPECT_TRUE(hull.transitionColorDone());
  EXPECT_EQ(picture.additive, Color::Black());
  EXPECT_EQ(hull.health, health);
}

// Wherever the ship stands, corners included, the beam or the swinging hull reaches it while the beam burns.
TEST_F(TutorialBoss, TheSweepReachesEveryPlaceTheShipCanStand) {
  Object& boss = Boss();
  std::vector<SweepProbe*> probes;
  for (float x : {-2.8f, -1.4f, 0.f, 1.4f, 2.8f})
    for (float y : {-5.f, -2.5f, 0.f, 2.5f, 3.5f, 4.f, 4.5f, 5.f}) {
      Object& o = World::Get().Create("Probe");
      o.SetLayer(Physics::layers().IndexOf("Player"));
      o.transform().SetPosition({x, y});
      o.Add<CircleCollider>().radius = 0.3f;
      SweepProbe& probe = o.Add<SweepProbe>();
      probe.beam = Ref<Object>(Beam(boss));
      probes.push_back(&probe);
    }
  Seconds(55);
  for (SweepProbe* probe : probes)
    EXPECT_TRUE(probe->struck) << "missed at " << probe->transform().position().x << ", "
                               << probe->transform().position().y;
}

// A fan: the middle missile with the muzzle's pose, the side ones 0.3 to either side along world x and turned
// 40 degrees out, also when the boss is turned.
TEST_F(TutorialBoss, AMissileFanSpreadsAlongWorldXWhateverTheTurn) {
  Object& muzzle = World::Get().Create("Muzzle");
  muzzle.transform().SetPose({1, 2}, 30);
  Object& missile = World::Get().Create("Missile");
  missile.SetActive(false);
  MissileFan::Fire(Template(missile), muzzle.transform());
  std::vector<const Transform*> spawned;
  World::Get().ForEachObject([&](const Object& o) {
    if (o.name() == "Missile" && o.activeSelf()) spawned.push_back(&o.transform());
  });
  ASSERT_EQ(spawned.size(), 3u);
  std::sort(spawned.begin(), spawned.end(), [](auto* a, auto* b) { return a->position().x < b->position().x; });
  EXPECT_NEAR(spawned[0]->position().x, 0.7f, 1e-4f);
  EXPECT_NEAR(DeltaAngle(spawned[0]->rotation(), -10), 0, 1e-3f);
  EXPECT_NEAR(spawned[1]->rotation(), 30, 1e-3f);
  EXPECT_NEAR(spawned[2]->position().x, 1.3f, 1e-4f);
  EXPECT_NEAR(spawned[2]->position().y, 2, 1e-4f);
  EXPECT_NEAR(spawned[2]->rotation(), 70, 1e-3f);
}

}  // namespace
}  // namespace sw
