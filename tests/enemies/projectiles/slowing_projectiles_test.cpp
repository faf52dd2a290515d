// The slowing shots' frame-by-frame deceleration, held while paused, and their ends; the bouncing shot's edges and
// count.
#include "enemies/projectiles/slowing_projectiles.hpp"

#include <gtest/gtest.h>

#include "../../battle/battle_fixture.hpp"

namespace sw {
namespace {

// Spawns slowing and bouncing shots from the pool and checks their speed, turns and end frame by
// frame. Each test builds an inactive prototype, sets its fields, spawns a copy and steps the
// world. The shell tests use a mini bullet that logs its rotation when enabled, so the shared list
// of angles shows both whether the shell burst and in which directions. That list is static and
// outlives a test, so it is emptied before each one.
class RingNote : public Component {
 public:
  static std::vector<float>& Angles() {
    static std::vector<float> angles;
    return angles;
  }

 protected:
  void OnEnable() override { Angles().push_back(transform().rotation()); }
};
SW_COMPONENT(RingNote);

// Maps a rotation of 0 to 360 to the signed form used in the expected turns: 210 reads as -150,
// while 180 stays 180.
float Signed(float degrees) { return degrees > 180 ? degrees - 360 : degrees; }

class SlowingProjectilesTest : public test::BattleFixture {
 protected:
  void SetUp() override {
    BattleFixture::SetUp();
    RingNote::Angles().clear();
  }
  // Callers set the kind's own fields on the returned prototype before spawning, because a shot
  // takes its first slowing step while it is being enabled.
  template <class Kind>
  Object& Shot() {
    Object& o = world.Create("Shot");
    o.SetActive(false);
    o.SetLayer(Layer("EnemyBullet"));
    o.Add<CircleCollider>().radius = 0.1f;
    o.Add<Body>();
    o.Add<Kind>();
    return o;
  }
};

TEST_F(SlowingProjectilesTest, TheShellSlowsOnceAFrameFromItsEnableAndBurstsInTheNinthWithoutASpark) {
  Object& mini = world.Create("Mini");
  mini.SetActive(false);
  mini.Add<RingNote>();
  Object& proto = Shot<MainBulletEnemy8>();
  auto& k = proto.Require<MainBulletEnemy8>();
  k.miniBullet = Template(mini), k.deltaSpeed = 0.5f;
  Object& s = Pool::Spawn(proto, {0, 0}, 0);
  // Read before any further frame, so 3.5 already includes one step of 0.5. Frames 2 to 8 add
  // seven more values, down to 0.
  std::vector<float> speeds{s.Require<Body>().velocity().y};
  for (int frame = 2; frame <= 8; ++frame) {
    world.Frame();
    speeds.push_back(s.Require<Body>().velocity().y);
  }
  EXPECT_EQ(speeds, (std::vector<float>{3.5f, 3, 2.5f, 2, 1.5f, 1, 0.5f, 0}));
  EXPECT_TRUE(s.activeSelf());
  world.Frame();
  EXPECT_FALSE(s.activeSelf());
  ASSERT_EQ(RingNote::Angles().size(), 12u);
  for (int i = 0; i < 12; ++i) EXPECT_FLOAT_EQ(RingNote::Angles()[i], 30.f * static_cast<float>(i));
  EXPECT_EQ(Logged(), "");  // no spark
}

TEST_F(SlowingProjectilesTest, TheMineComesToRestLingers11sAndStillHurtsAShipThatFliesIntoIt) {
  Object& proto = Shot<BulletDecreaseSpeed>();
  auto& k = proto.Require<BulletDecreaseSpeed>();
  k.deltaSpeed = 0.5f, k.minSpeed = 0, k.BaseBulletDamage = 35;
  Object& mine = Pool::Spawn(proto, {0, 0}, 0);
  Run(0.5f);
  EXPECT_EQ(mine.Require<Body>().velocity(), (Vec2{0, 0}));
  // Half a second is 30 frames, well past the stop, so the ship can be placed exactly here later.
  Vec2 rest = mine.transform().position();
  // 10.7 s in all, still short of the 11 s linger.
  Run(10.2f);
  EXPECT_TRUE(mine.activeSelf());
  Ship("Player", rest);
  Run(2.f / 60);
  EXPECT_EQ(player->hits, (std::vector<int>{35}));
  EXPECT_FALSE(mine.activeSelf());
  EXPECT_EQ(Logged(), "Explosion_Spark");

  Object& again = Pool::Spawn(proto, {3, 3}, 0);  // far from the ship: it lingers its full 11 s
  // The linger counts from the stop, about 0.13 s in, so it ends near 11.13 s, between the checks
  // at 11 and 11.2 s.
  Run(11);                                        // it came to rest 8 frames in
  EXPECT_TRUE(again.activeSelf());
  Run(0.2f);
  EXPECT_FALSE(again.activeSelf());
}

TEST_F(SlowingProjectilesTest, TheBouncingShotMirrorsAtEachEdgeAndCountsItsBouncesAfterEach) {
  struct Case {
    int maxReflect;
    float rotation;
    Vec2 from;
    std::vector<float> turns;  // its rotation after each bounce
  } cases[] = {
      {1, -60, {0, 0}, {60}},             // a side edge: z becomes -z
      {0, -60, {0, 0}, {60}},             // still one bounce
      {1, 20, {0, 0}, {160}},             // the top: z becomes 180 - z
      {3, -30, {0, 0}, {30, 150, -150}},  // side, top, side
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.maxReflect);
    Object& proto = Shot<BulletReflect>();
    auto& k = proto.Require<BulletReflect>();
    // Equal speeds make the outcome independent of the difficulty.
    k.speed_normal = k.speed_hard = k.speed_crazy = 6, k.maxReflect = c.maxReflect;
    Object& b = Pool::Spawn(proto, c.from, c.rotation);
    auto& r = b.Require<BulletReflect>();
    std::vector<float> seen;
    int count = 0;
    for (int frame = 0; frame < 60 * 8; ++frame) {
      world.Frame();
      // The counter is polled once a frame, so each change adds one rotation, taken after the
      // turn.
      if (r.cntRelect != count) {
        count = r.cntRelect;
        seen.push_back(std::round(Signed(b.transform().rotation())));
      }
    }
    EXPECT_EQ(seen, c.turns);
    EXPECT_GT(std::max(std::fabs(b.transform().position().x), std::fabs(b.transform().position().y)), 8.f);
    b.SetActive(false);
  }
}

TEST_F(SlowingProjectilesTest, AnOddDifficultyKeepsTheBouncingShotsLastSpeedAndDamage) {
  Object& proto = Shot<BulletReflect>();
  auto& k = proto.Require<BulletReflect>();
  k.speed_normal = 2, k.speed_hard = 3, k.speed_crazy = 4, k.Damage_Normal = 10, k.Damage_Hard = 20;
  k.Damage_Crazy = 30, k.maxReflect = 1;
  difficulty = 1;
  Object& b = Pool::Spawn(proto, {0, 0}, 0);
  Pool::Despawn(b);
  difficulty = 5;
  Object& again = Pool::Spawn(proto, {0, 0}, 0);
  // The check needs the same pooled object, since 3 and 20 are left over from its first life at
  // difficulty 1.
  ASSERT_EQ(&again, &b);
  EXPECT_FLOAT_EQ(again.Require<BulletReflect>().speed, 3);
  EXPECT_EQ(again.Require<BulletReflect>().BulletDamage, 20);
}

TEST_F(SlowingProjectilesTest, WhilePausedAShotNeitherSlowsNorBursts) {
  Object& mini = world.Create("Mini");
  mini.SetActive(false);
  mini.Add<RingNote>();
  Object& proto = Shot<MainBulletEnemy8>();
  auto& k = proto.Require<MainBulletEnemy8>();
  k.miniBullet = Template(mini), k.deltaSpeed = 0.5f;
  Object& s = Pool::Spawn(proto, {0, 0}, 0);
  Time::SetScale(0);
  Run(1);
  EXPECT_FLOAT_EQ(s.Require<MainBulletEnemy8>().currentSpeed, 3.5f);  // the step of its enabling frame only
  EXPECT_TRUE(s.activeSelf());
  EXPECT_TRUE(RingNote::Angles().empty());
  Time::SetScale(1);
  // 12 frames, enough for the eight still needed to burst.
  Run(0.2f);
  EXPECT_FALSE(s.activeSelf());
  EXPECT_EQ(RingNote::Angles().size(), 12u);
}

}  // namespace
}  // namespace sw
