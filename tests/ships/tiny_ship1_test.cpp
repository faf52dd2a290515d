// Tiny ship 1's swinging bursts and rank-B fans, and the follower that keeps an escort beside the main ship.
#include "ships/tiny/tiny_ship1.hpp"

#include <gtest/gtest.h>

#include "../battle/player/player_fixture.hpp"
#include "ships/tiny/tiny_ship_controller.hpp"

namespace sw {
namespace {

using KZV::Ship::TinyShip::TinyShip1;

class TinyShip1Test : public test::PlayerTest {
 protected:
  TinyShip1& Escort(int guns = 2) {
    Object& o = World::Get().Create("Tiny1");
    o.SetActive(false);
    auto& t = o.Add<TinyShip1>();
    for (int i = 0; i < guns; ++i) {
      Object& g = World::Get().Create("Gun" + std::to_string(i), &o.transform());
      g.transform().SetLocalPosition({static_cast<float>(10 * i), 0});
      t.FirePoints.emplace_back(g.transform());
    }
    t.m_bullet = Bullet("N");
    t.bulletSkillRankBPrefab = Bullet("S");
    o.SetActive(true);
    t.baseDamageShip = 600;
    return t;
  }
  static int Count(const char* prefix) {
    int n = 0;
    for (auto& s : test::Shots()) n += s.rfind(prefix, 0) == 0;
    return n;
  }
};

TEST_F(TinyShip1Test, GunsSwingAndEachTurnFiresTwoBurstsOfTwinShots) {
  TinyShip1& t = Escort();
  Frames(1);
  // Two bursts start together, each firing from both guns.
  EXPECT_EQ(Count("N@0"), 2);
  EXPECT_EQ(Count("N@10"), 2);
  Frames(40);  // five shots of each burst are out well before the turn ends
  EXPECT_EQ(Count("N@"), 20);
  Frames(20);  // the guns turned back at 0.9 s and fired again
  EXPECT_GT(Count("N@"), 20);
  float a = t.FirePoints[0]->localRotation();
  EXPECT_LE(std::fabs(a > 180 ? a - 360 : a), 10.01f);
}

TEST_F(TinyShip1Test, TheSkillFiresItsFansAtSkillDamageThenResumes) {
  TinyShip1& t = Escort();
  t.UseSkillRankB();
  EXPECT_EQ(t.damage1Bullet, 100);
  EXPECT_EQ(Joined(test::Shots()),
            "S@0:-30 S@0:-20 S@0:-10 S@0:0 S@0:10 S@0:20 S@0:30 "
            "S@10:-30 S@10:-20 S@10:-10 S@10:0 S@10:10 S@10:20 S@10:30");
  Frames(100);  // 1.56 s of fans
  EXPECT_EQ(Count("S@"), 13 * 13 * 2);
  EXPECT_EQ(Count("N@"), 0);
  EXPECT_EQ(t.damage1Bullet, 100);
  Frames(40);  // the 0.5 s rest, then normal fire again
  EXPECT_EQ(t.damage1Bullet, 60);
  EXPECT_GT(Count("N@"), 0);
}

TEST_F(TinyShip1Test, StoppingTheSkillKeepsItsDamage) {
  TinyShip1& t = Escort();
  t.UseSkillRankB();
  t.StopFire();
  test::Shots().clear();
  Frames(200);
  EXPECT_TRUE(test::Shots().empty());
  EXPECT_EQ(t.damage1Bullet, 100);
}

TEST_F(TinyShip1Test, TheFollowerClosesTheGapAndStandsStillWhileTimeDoes) {
  Object& target = World::Get().Create("Slot");
  target.transform().SetPosition({6, 0});
  Object& o = World::Get().Create("Follower");
  o.SetActive(false);
  o.Add<TinyShipController>().target = Ref<Transform>(target.transform());
  o.SetActive(true);
  Frames(1);
  EXPECT_NEAR(o.transform().position().x, 1, 1e-4);  // a sixth of the way at 60 frames a second
  Time::SetScale(0);
  Frames(30);
  EXPECT_NEAR(o.transform().position().x, 1, 1e-4);
  Time::SetScale(1);
  Frames(120);
  EXPECT_NEAR(o.transform().position().x, 6, 1e-3);
}

}  // namespace
}  // namespace sw
