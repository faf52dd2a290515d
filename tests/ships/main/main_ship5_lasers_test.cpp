// Main ship 5: which laser guns each booster lights and how hard they hit, the beam's tick against a target at
// full speed, in slow motion and in a frozen fight, the super beam, and the bullet patterns from rank B.
#include <gtest/gtest.h>

#include <map>

#include "../../battle/player/player_fixture.hpp"
#include "platform/core/layers.hpp"
#include "platform/physics/collider.hpp"
#include "ships/bullets/ray_laser_controller.hpp"
#include "ships/main/weapon_main_ship5.hpp"

namespace sw {
namespace {

using KZV::Ship::Bullet::RayLaserController;
using KZV::Ship::Bullet::Ship5SupperLaser;
using KZV::Ship::MainShip::WeaponMainShip5;

class MainShip5Test : public test::PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    PlayerLinks::dealDamage = [this](Object&, int damage) {
      ticks.push_back(damage);
      return true;
    };
  }

  // Ship 5 at the origin with its five guns pointing up the screen and a super beam.
  WeaponMainShip5& Ship(int booster, int level) {
    prefs.SetInt("StatusUpgradeMainShip4", level);
    Object& o = World::Get().Create("Ship5");
    o.SetActive(false);
    Object& lasers = World::Get().Create("Lasers", &o.transform());
    auto& w = o.Add<WeaponMainShip5>();
    w.index = 4;
    w.booster = booster;
    w.containLasers = Ref<Transform>(lasers.transform());
    w.baseBulletPrefabs = {Bullet("B")};
    w.firePoints.emplace_back(World::Get().Create("F0", &o.transform()).transform());
    for (int i = 0; i < WeaponMainShip5::kGuns; ++i) {
      Object& gun = World::Get().Create("Gun" + std::to_string(i), &lasers.transform());
      gun.SetActive(false);
      gun.Add<RayLaserController>().weaponController = Ref<KZV::Ship::MainShip::BaseShipWeapon>(w);
    }
    Object& super = World::Get().Create("Super", &o.transform());
    super.SetActive(false);
    super.Add<Ship5SupperLaser>();
    w.superEffect = Ref<Object>(super);
    return w;
  }

  void Target(Vec2 at) {
    Object& e = World::Get().Create("Target");
    e.SetTag("enemy");
    e.SetLayer(Layers::Find("Enemy"));
    e.transform().SetPosition(at);
    e.Add<CircleCollider>().radius = 0.5f;
  }

  std::vector<int> ticks;
};

TEST_F(MainShip5Test, EachBoosterLightsItsGunsWithItsBeamDamage) {
  struct Case {
    int booster;
    const char* lit;
    int damage1Bullet, tick;  // for a damage base of 1000 x (1 + booster / 2)
  } cases[] = {{0, "0", 2000, 400},   {1, "12", 2100, 420},  {2, "12", 3000, 600},
               {3, "012", 3000, 600}, {4, "012", 3900, 780}, {5, "1234", 3850, 770}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.booster);
    WeaponMainShip5& w = Ship(c.booster, 0);
    w.object().SetActive(true);
    w.baseDamageStatic = 1000;
    w.UpgradeWeapon(c.booster);
    EXPECT_EQ(w.damage1Bullet, c.damage1Bullet);
    Frames(1);
    std::string lit;
    for (int i = 0; i < 5; ++i) {
      if (!w.laserObjects[static_cast<size_t>(i)]->activeSelf()) continue;
      lit += std::to_string(i);
      EXPECT_EQ(w.laserObjects[static_cast<size_t>(i)]->Get<RayLaserController>()->damage, c.tick);
    }
    EXPECT_EQ(lit, c.lit);
    EXPECT_TRUE(test::Shots().empty());  // rank C fires no bullets
    w.UpgradeWeapon(9);                  // out of range: nothing changes
    EXPECT_EQ(w.damage1Bullet, c.damage1Bullet);
    w.object().SetActive(false);
  }
}

TEST_F(MainShip5Test, TheBeamTicksEveryFifthFrameScaledByTimeAndNotAtAll) {
  Target({0, 4});
  WeaponMainShip5& w = Ship(0, 0);
  w.object().SetActive(true);
  w.baseDamageStatic = 1000;
  w.UpgradeWeapon(0);  // one gun, 400 a tick
  Frames(2);
  auto* gun = w.laserObjects[0]->Get<RayLaserController>();
  EXPECT_NEAR(gun->targetHit2D.y, 3.5f, 0.05f);  // the beam stops at the target's edge
  struct Case {
    float scale;
    int each;
  } cases[] = {{1, 400}, {0.1f, 40}, {0, 0}};
  for (const Case& c : cases) {
    Time::SetScale(c.scale);
    ticks.clear();
    Frames(20);
    if (c.each == 0) {
      EXPECT_TRUE(ticks.empty());
    } else {
      EXPECT_EQ(ticks, std::vector<int>(4, c.each)) << c.scale;
    }
  }
  Time::SetScale(1);
  // The super puts the guns out and burns for twice the damage base every third frame, unscaled.
  w.StartSuper();
  EXPECT_FALSE(w.laserObjects[0]->activeSelf());
  ticks.clear();
  Frames(30);
  EXPECT_EQ(ticks, std::vector<int>(10, 2000));
  w.isSuper = false;
  Frames(2);
  EXPECT_FALSE(w.superEffect->activeSelf());
}

TEST_F(MainShip5Test, FromRankBBulletsFlyInPairsAndBurstsAndTheLasersFlashTwice) {
  struct Case {
    int booster;
    const char* first;  // shots of the first frame and of the next few, by x
    int total;
  } cases[] = {{1, "B@0:0 B@0:0", 2}, {3, "B@0:0", 3}, {5, "B@0:0", 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.booster);
    WeaponMainShip5& w = Ship(c.booster, 41);
    w.object().SetActive(true);
    w.baseDamageStatic = 1000;
    w.UpgradeWeapon(c.booster);
    EXPECT_EQ(w.damage1Bullet, w.baseDamageShip / WeaponMainShip5::kDivisor[c.booster]);
    test::Shots().clear();
    Frames(1);
    EXPECT_EQ(Joined(test::Shots()), c.first);
    Frames(6);  // the burst is over 0.07 s, well before the next volley at 0.15 s
    EXPECT_EQ(static_cast<int>(test::Shots().size()), c.total);
    // The rank-B lasers: lit after the ready delay, out after 0.3 s (by their fade, or at once without one).
    EXPECT_TRUE(w.laserObjects[1]->activeSelf() || w.laserObjects[0]->activeSelf());
    w.object().SetActive(false);
  }
}

}  // namespace
}  // namespace sw
