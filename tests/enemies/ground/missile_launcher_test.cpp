// The missile pit and its missile from the real content: one missile per stay on screen, none when it leaves
// early; the default missile's flight and end, a hit, and the slowing missile's two rings.
#include "enemies/ground/missile_launcher.hpp"

#include <gtest/gtest.h>

#include <set>

#include "ground_fixture.hpp"

namespace sw {
namespace {

class MissileLaunch : public test::GroundFixture {
 protected:
  void SetUp() override {
    GroundFixture::SetUp();
    ship->transform().SetPosition({3, -4.8f});  // out of the way
  }
};

TEST_F(MissileLaunch, APitFiresOneMissileAStayAndNoneWhenItLeavesEarly) {
  Object* pit = nullptr;
  double start = Enter("MissileLauncher", &pit);
  auto missiles = Spawns("MissileLauch_main", start, 20);
  ASSERT_EQ(missiles.size(), 1u);
  EXPECT_EQ(missiles[0].second, 1);
  EXPECT_GE(missiles[0].first, 8 + 1.2 - 0.02);  // the wait, then the lid
  EXPECT_LE(missiles[0].first, 14.9 + 1.2 + 0.05);

  Pool::Despawn(*pit);
  start = Enter("MissileLauncher", &pit);
  Steps(120);
  pit->transform().SetLocalPosition({0, 12});
  Steps(3);
  pit->transform().SetLocalPosition({0, 2});  // back: a fresh wait of 8 s or more
  EXPECT_TRUE(Spawns("MissileLauch_main", Time::time(), 7.5).empty());
  pit->transform().SetLocalPosition({0, 12});
  EXPECT_TRUE(Spawns("MissileLauch_main", Time::time(), 12).empty());
}

// The real missile with the defaults of its kind: it only speeds up, and its life ends first.
MissileLauch_main& DefaultMissile(Vec2 at) {
  Object& m = Pool::Spawn(Template("Bullets/Enemy/MissileLauch_main"), at, 0);
  Pool::Despawn(m);
  auto& missile = m.Require<MissileLauch_main>();
  missile.deltaSpeed = 0.05f;
  missile.decay = 1;
  missile.prefab_small_bullet = Template();
  Pool::Spawn(Template("Bullets/Enemy/MissileLauch_main"), at, 0);
  return missile;
}

TEST_F(MissileLaunch, ADefaultMissileSpeedsUpEndsAfterThreeSecondsAndShowsItsBlastForOne) {
  double start = Time::time();
  MissileLauch_main& missile = DefaultMissile({-2, -4});
  Object& m = missile.object();
  ASSERT_TRUE(m.activeSelf());
  Steps(60);
  EXPECT_NEAR(missile.speedMove, 5 + 0.05f * 60, 0.06f);
  Steps(125);
  Object& blast = m.transform().Find("Explosion")->object();
  EXPECT_TRUE(blast.activeSelf());
  EXPECT_FALSE(m.transform().Find("Body")->object().activeSelf());
  Vec2 at = m.transform().position();
  Steps(30);
  EXPECT_EQ(m.transform().position(), at);
  EXPECT_TRUE(m.activeSelf());
  Steps(35);
  EXPECT_FALSE(m.activeSelf());
  EXPECT_FALSE(blast.activeSelf());
  EXPECT_TRUE(Spawns("BulletEnemy", start, Time::time() - start + 0.5).empty());
}

TEST_F(MissileLaunch, AHitDealsItsDamageOnceAndReleasesNoRing) {
  ship->transform().SetPosition({0, 0.6f});
  Pool::Spawn(Template("Bullets/Enemy/MissileLauch_main"), {0, 0}, 0);
  EXPECT_TRUE(Spawns("BulletEnemy", Time::time(), 3).empty());
  EXPECT_EQ(ship->hits, std::vector<int>{35});
}

TEST_F(MissileLaunch, AMissileThatStopsBurstsIntoTwoRingsOfEightOnOneAngle) {
  double start = Time::time();
  Pool::Spawn(Template("Bullets/Enemy/MissileLauch_main"), {0, -3}, 0);  // slows by 0.04 a frame from 5
  std::vector<float> angles;
  auto rings = Spawns("BulletEnemy", start, 3, 0, &angles);
  ASSERT_EQ(rings.size(), 2u);
  EXPECT_EQ(rings[0].second, 8);
  EXPECT_EQ(rings[1].second, 8);
  EXPECT_NEAR(rings[0].first, 126 / 60.0, 0.05);
  EXPECT_NEAR(rings[1].first - rings[0].first, 0.25, 0.03);
  ASSERT_EQ(angles.size(), 16u);
  std::multiset<int> first, second;
  for (size_t i = 0; i < 8; ++i) {
    first.insert(static_cast<int>(std::lround(std::fmod(angles[i] + 720, 360.f))) % 360);
    second.insert(static_cast<int>(std::lround(std::fmod(angles[i + 8] + 720, 360.f))) % 360);
  }
  EXPECT_EQ(first, second);
}

}  // namespace
}  // namespace sw
