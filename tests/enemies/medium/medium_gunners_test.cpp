// The medium gunners' timings: volleys and their order, a fresh start after each enable, the fixed pauses of
// a difficulty outside the table, and missiles still riding on an enemy that goes.
#include "enemies/medium/medium_gunners.hpp"

#include <gtest/gtest.h>

#include "../../battle/battle_fixture.hpp"

namespace sw {
namespace {

// Notes the time of each shot the pool enables.
class ShotClock : public Component {
 public:
  static std::vector<double>& Times() {
    static std::vector<double> times;
    return times;
  }

 protected:
  void OnEnable() override { Times().push_back(Time::time()); }
};
SW_COMPONENT(ShotClock);

class MediumGunnersTest : public test::BattleFixture {
 protected:
  Object& Bullet() {
    Object& o = world.Create("Shot");
    o.SetActive(false);
    o.Add<ShotClock>();
    return o;
  }
  std::vector<Ref<Transform>> Points(Object& on, int n) {
    std::vector<Ref<Transform>> points;
    for (int i = 0; i < n; ++i) points.emplace_back(world.Create("P", &on.transform()).transform());
    return points;
  }
  // Shots grouped into volleys: the number fired at each moment, in order.
  static std::vector<int> Volleys() {
    std::vector<int> counts;
    double last = -1;
    for (double t : ShotClock::Times()) {
      if (counts.empty() || t - last > 1e-6) counts.push_back(0);
      ++counts.back();
      last = t;
    }
    return counts;
  }
};

TEST_F(MediumGunnersTest, TheNineGunShipFiresTwoInnerThenTwoOuterVolleysAndStartsAfreshWhenEnabledAgain) {
  Object& proto = EnemyPrototype();
  auto& g = proto.Add<MediumEnemy1>();
  g.BulletPrefabs = Template(Bullet());
  g.FirePointLeft = Points(proto, 4), g.FirePointRight = Points(proto, 4);
  g.FirePointCenter = world.Create("C", &proto.transform()).transform();
  difficulty = 2;
  Enemy& e = SpawnEnemy(proto, {0, 9});  // far above the screen: it fires all the same
  double start = Time::time();
  Run(2.2f);
  ASSERT_GE(ShotClock::Times().size(), 18u);
  std::vector<int> volleys = Volleys();
  volleys.resize(4);
  EXPECT_EQ(volleys, (std::vector<int>{5, 5, 4, 4}));
  const auto& t = ShotClock::Times();
  double first = t[0];
  EXPECT_GE(first - start, 1 - 1e-3);
  EXPECT_LE(first - start, 2 + 1.f / 60);
  EXPECT_NEAR(t[5] - first, 0.2, 0.02);
  EXPECT_NEAR(t[10] - first, 1.0, 0.02);
  EXPECT_NEAR(t[14] - first, 1.1, 0.02);

  // Disabled 0.1 s into an inner volley: no second inner volley, and the next comes 1 to 2 s after the enable.
  ShotClock::Times().clear();
  while (ShotClock::Times().empty()) world.Frame();
  Run(0.1f);
  e.object().SetActive(false);
  EXPECT_EQ(ShotClock::Times().size(), 5u);
  e.object().SetActive(true);
  double again = Time::time();
  Run(0.95f);
  EXPECT_EQ(ShotClock::Times().size(), 5u);
  Run(1.1f);
  ASSERT_GT(ShotClock::Times().size(), 5u);
  EXPECT_GE(ShotClock::Times()[5] - again, 1 - 1e-3);
  EXPECT_LE(ShotClock::Times()[5] - again, 2 + 1.f / 60);
}

TEST_F(MediumGunnersTest, ADifficultyOutsideTheTableKeepsTheTemplatesPausesAndTheTwoGunShipWaitsAFrame) {
  difficulty = 3;
  Object& one = EnemyPrototype();
  auto& g = one.Add<MediumEnemy8>();
  g.minRandom = 7, g.maxRandom = 8;
  g.firePoint = world.Create("Nose", &one.transform()).transform();
  g.BulletPrefabs = Template(Bullet());
  Enemy& e = SpawnEnemy(one, {0, 9});
  EXPECT_FLOAT_EQ(e.Require<MediumEnemy8>().minRandom, 7);
  EXPECT_FLOAT_EQ(e.Require<MediumEnemy8>().maxRandom, 8);
  e.object().SetActive(false);
  ShotClock::Times().clear();

  Object& two = EnemyPrototype("Pink");
  auto& p = two.Add<MediumEnemy5PinkController>();
  p.FirePoints = Points(two, 2);
  p.prefab_bullet = Template(Bullet());
  SpawnEnemy(two, {0, 9});
  Run(2.5f);
  const auto& t = ShotClock::Times();
  ASSERT_GE(t.size(), 4u);
  EXPECT_NEAR(t[1] - t[0], 0.3, 1e-3);
  EXPECT_NEAR(t[2] - t[1], 1.0 / 60, 1e-3);  // no rest from the table: a single frame
}

TEST_F(MediumGunnersTest, MissilesStillRidingOnTheGunshipGoBackToThePoolWithIt) {
  Object& missile = world.Create("Missile");
  missile.SetActive(false);
  Object& proto = EnemyPrototype();
  for (int i = 0; i < 6; ++i) world.Create("Own", &proto.transform());
  auto& g = proto.Add<MediumEnemy3>();
  g.MissileBullet = Template(missile);
  g.smallBullet = Template(Bullet());
  Transform& own = proto.transform();
  g.firePoint = own.child(0), g.firePoint_left = own.child(1), g.firePoint_right = own.child(2);
  difficulty = 2;
  Enemy& e = SpawnEnemy(proto, {0, 9});
  Run(5.5f);  // two missiles at least: 1 to 2 s, then 1.5 to 2.5 s apart
  Transform& t = e.transform();
  ASSERT_GE(t.childCount(), 8);
  std::vector<Ref<Object>> riding;
  for (int i = 6; i < t.childCount(); ++i) {
    riding.emplace_back(t.child(i).object());
    EXPECT_FLOAT_EQ(t.child(i).rotation(), 270.f);  // world -90, whatever the fire point's turn
  }
  e.object().SetActive(false);
  EXPECT_EQ(t.childCount(), 6);
  for (auto& m : riding) {
    EXPECT_FALSE(Pool::IsSpawned(*m));
    EXPECT_EQ(m->transform().parent(), nullptr);
  }
  for (int i = 0; i < 6; ++i) EXPECT_TRUE(t.child(i).object().activeSelf());
}

}  // namespace
}  // namespace sw
