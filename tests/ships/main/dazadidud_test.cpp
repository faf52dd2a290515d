// Dazadidud: two fans opening in 5-degree steps at every booster level, the damage split, and the laser that
// strikes a visible enemy for the full damage base, rides on it and goes out when the fire pauses.
#include <gtest/gtest.h>

#include "../../battle/player/player_fixture.hpp"
#include "platform/core/layers.hpp"
#include "platform/physics/collider.hpp"
#include "platform/render/scene/line_renderer.hpp"
#include "ships/main/dazadidud_weapon_controller.hpp"

namespace sw {
namespace {

using KZV::Ship::MainShip::DazadidudWeaponController;

class DazadidudTest : public test::PlayerTest {
 protected:
  DazadidudWeaponController& Ship(int booster, int level) {
    prefs.SetInt("StatusUpgradeMainShip8", level);
    Object& o = World::Get().Create("Dazadidud");
    o.SetActive(false);
    auto& w = o.Add<DazadidudWeaponController>();
    w.index = 8;
    w.booster = booster;
    w.baseBulletPrefabs = {Bullet("B")};
    for (int i = 0; i < 3; ++i) {
      Object& p = World::Get().Create("F" + std::to_string(i), &o.transform());
      p.transform().SetLocalPosition({static_cast<float>(i), 0});
      w.firePoints.emplace_back(p.transform());
    }
    Object& beam = World::Get().Create("Beam", &w.firePoints[2]->object().transform());
    beam.SetActive(false);
    w.m_laser.emplace_back(beam.Add<LineRenderer>());
    return w;
  }
};

TEST_F(DazadidudTest, EachBoosterFiresTwoOpeningFansAndSplitsTheDamageAmongThem) {
  for (int b = 0; b < 6; ++b) {
    DazadidudWeaponController& w = Ship(b, 0);
    w.object().SetActive(true);
    w.baseDamageStatic = 1000;
    w.UpgradeWeapon(b);
    EXPECT_EQ(w.damage1Bullet, w.baseDamageShip / (b + 3));
    test::Shots().clear();
    Frames(2 * (b + 3) + 1);  // a pair every 0.02 s, each wait a frame or two
    std::string expected;
    for (int i = 0; i < b + 3; ++i)
      expected += (i ? " B@0:" : "B@0:") + std::to_string(5 * i) + " B@1:" + std::to_string(-5 * i);
    EXPECT_EQ(Joined(test::Shots()).substr(0, expected.size()), expected) << b;
    w.object().SetActive(false);
  }
}

TEST_F(DazadidudTest, TheLaserHitsAVisibleEnemyForTheFullBaseAndGoesOutWhenTheFirePauses) {
  std::vector<int> dealt;
  PlayerLinks::dealDamage = [&](Object&, int damage) {
    dealt.push_back(damage);
    return true;
  };
  Object& enemy = World::Get().Create("Enemy");
  enemy.SetActive(false);  // its collider takes its radius when it is switched on
  enemy.SetTag("enemy");
  enemy.SetLayer(Layers::Find("Enemy"));
  enemy.transform().SetPosition({2, 4});
  enemy.Add<CircleCollider>().radius = 0.3f;
  enemy.SetActive(true);
  DazadidudWeaponController& w = Ship(0, 41);  // rank B: the laser bursts run
  w.object().SetActive(true);
  w.baseDamageShip = 1200;
  Frames(3);
  ASSERT_EQ(dealt, std::vector<int>{1200});
  ASSERT_TRUE(w.m_laser[0]->object().activeSelf());
  EXPECT_NEAR(w.m_laser[0]->points[1].y, 4 - 0.3f, 0.05f);  // the beam ends on the hit spot, in local space
  Frames(6);
  EXPECT_EQ(dealt.size(), 2u);  // one shot every 0.1 s
  w.PauseFire();
  EXPECT_FALSE(w.m_laser[0]->object().activeSelf());
  Frames(20);
  EXPECT_EQ(dealt.size(), 2u);
}

}  // namespace
}  // namespace sw
