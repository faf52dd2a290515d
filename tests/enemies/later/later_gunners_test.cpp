// The later medium gunners' timings: the manta's two routines and their restart on re-entry, the ring burster's
// pause, the machine gun's bursts by difficulty and the rate-timed twin gun.
#include "enemies/later/later_gunners.hpp"

#include <gtest/gtest.h>

#include "../../battle/battle_fixture.hpp"

namespace sw {
namespace {

// Notes the time and template of each shot the pool enables.
class LaterShot : public Component {
 public:
  struct Note {
    double time;
    std::string kind;
  };
  static std::vector<Note>& Notes() {
    static std::vector<Note> notes;
    return notes;
  }

 protected:
  void OnEnable() override { Notes().push_back({Time::time(), object().name()}); }
};
SW_COMPONENT(LaterShot);

class LaterGunnersTest : public test::BattleFixture {
 protected:
  Template Shot(const char* name) {
    Object& o = world.Create(name);
    o.SetActive(false);
    o.Add<LaterShot>();
    return Template(o);
  }
  std::vector<Ref<Transform>> Points(Object& on, int n) {
    std::vector<Ref<Transform>> points;
    for (int i = 0; i < n; ++i) points.emplace_back(world.Create("P", &on.transform()).transform());
    return points;
  }
  static std::vector<double> TimesOf(const std::string& kind, double since) {
    std::vector<double> t;
    for (auto& n : LaterShot::Notes())
      if (n.kind == kind) t.push_back(n.time - since);
    return t;
  }
  Object& Manta() {
    Object& proto = EnemyPrototype("Manta");
    auto& m = proto.Add<mEnemy25Controller>();
    m.FirePoints = Points(proto, 4);
    m.prefab_small_bullet = Shot("Small");
    m.prefab_huge_bullet = Shot("Huge");
    return proto;
  }
};

TEST_F(LaterGunnersTest, TheMantasSmallBulletsKeepTheirTimelineAndAnOddDifficultyPlaysNormal) {
  ScreenArea();
  difficulty = 3;
  Enemy& e = SpawnEnemy(Manta(), {0, 9});  // spawned out of sight, it is whole at once
  e.transform().SetPosition({0, 2});
  Run(1.f / 60);  // the screen area is met
  double start = Time::time() - 1.f / 60;
  Run(5.55f);
  std::vector<double> small = TimesOf("Small", start);
  std::vector<double> expected{0.5, 0.6, 0.7, 1.0, 1.1, 1.2, 1.5, 1.6, 1.7, 2.0, 2.1, 2.2, 5.5};
  ASSERT_EQ(small.size(), expected.size());
  // Each wait ends on a frame, so the times drift a little later as the waits add up.
  for (size_t i = 0; i < small.size(); ++i)
    EXPECT_NEAR(small[i], expected[i], 0.02 + 0.01 * static_cast<double>(i)) << i;
  std::vector<double> fans = TimesOf("Huge", start);
  ASSERT_EQ(fans.size(), 12u * 4);
  EXPECT_NEAR(fans[0], 1.5, 0.03);
  EXPECT_NEAR(fans[12], 1.7, 0.03);
  EXPECT_NEAR(fans[24], 1.7 + 0.2 + 0.3, 0.03);  // 0.3 s between the sides, as on normal

  // Out of the screen area mid-cycle and back: both routines start again from their first waits.
  e.transform().SetPosition({0, 9});
  Run(0.5f);
  LaterShot::Notes().clear();
  e.transform().SetPosition({0, 2});
  Run(1.f / 60);
  double back = Time::time() - 1.f / 60;
  Run(1.6f);
  EXPECT_NEAR(TimesOf("Small", back).front(), 0.5, 0.03);
  EXPECT_NEAR(TimesOf("Huge", back).front(), 1.5, 0.03);
}

TEST_F(LaterGunnersTest, TheRingBursterFiresFourTurnedRingsAVolleyAndFirstRestsAFrameOnAnOddDifficulty) {
  ScreenArea();
  difficulty = 4;
  Object& proto = EnemyPrototype("Rings");
  proto.Add<mEnemy13Controller>().prefab_bullet = Shot("Ring");
  SpawnEnemy(proto, {0, 9}).transform().SetPosition({0, 2});
  Run(1.f / 60);
  double start = Time::time() - 1.f / 60;
  Run(1 + 3 * (0.35f + 4 * 0.05f) + 0.35f + 0.05f + 0.03f);
  std::vector<double> t = TimesOf("Ring", start);
  ASSERT_EQ(t.size(), 9u * (12 + 1));
  EXPECT_NEAR(t[0], 1.4, 0.02);
  EXPECT_NEAR(t[9 * 12] - t[9 * 11], 1.0 / 60 + 0.35 + 0.05, 0.02);  // a single frame of rest
}

TEST_F(LaterGunnersTest, TheMachineGunsBurstsByDifficulty) {
  struct Case {
    int difficulty;
    int bullets;
    float burst, cycle;
  } cases[] = {{0, 5, 0.4f, 3}, {2, 9, 1.0f, 5}, {3, 9, 1.0f, 7}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.difficulty);
    LaterShot::Notes().clear();
    difficulty = c.difficulty;
    Object& proto = EnemyPrototype("Gatling");
    auto& g = proto.Add<MEnemy14>();
    g.firePoint = world.Create("Muzzle", &proto.transform()).transform();
    g.bulletPrefabs = Shot("Bullet");
    Enemy& e = SpawnEnemy(proto, {0, 2});
    double start = Time::time();
    Run(c.cycle + 1.2f + c.burst);
    std::vector<double> t = TimesOf("Bullet", start);
    ASSERT_EQ(t.size(), 2u * c.bullets);
    EXPECT_NEAR(t[0], 1, 0.05);  // after a 1 s spin-up
    EXPECT_NEAR(t[1] - t[0], c.burst / c.bullets, 0.02);
    EXPECT_NEAR(t[c.bullets] - t[0], c.cycle, 0.05);
    e.object().SetActive(false);
  }
}

TEST_F(LaterGunnersTest, TheTwinGunFiresAPairEachTimeItsTimerRunsOutAndAnOddDifficultyKeeps0_8s) {
  difficulty = 3;
  Object& proto = EnemyPrototype("Twin");
  proto.Add<AudioSource>();
  auto& g = proto.Add<mEnemy9Controller>();
  g.FirePoints = Points(proto, 2);
  g.prefab_bullet = Shot("Pair");
  g.fireRate = 0.5f;  // a volley every 2 s, the first after 1 s
  Enemy& e = SpawnEnemy(proto, {0, 2});
  auto& twin = e.Require<mEnemy9Controller>();
  EXPECT_FLOAT_EQ(twin.delayShot, 0.8f);
  EXPECT_EQ(twin.shotTime, 3);
  EXPECT_TRUE(twin.shotEffect);
  double start = Time::time();
  Run(3.9f);
  std::vector<double> t = TimesOf("Pair", start);
  ASSERT_EQ(t.size(), 4u);
  EXPECT_NEAR(t[0], 1, 0.03);
  EXPECT_NEAR(t[1] - t[0], 0.8, 0.02);
  EXPECT_NEAR(t[2] - t[0], 2, 0.03);
  twin.OnStopFire();
  Run(4);
  EXPECT_EQ(TimesOf("Pair", start).size(), 4u);
}

}  // namespace
}  // namespace sw
