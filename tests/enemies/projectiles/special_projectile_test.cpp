// The special shots: the poison drop's puddle, the splitting volley's fan and the shell's ring.
#include <gtest/gtest.h>

#include "../../battle/battle_fixture.hpp"
#include "enemies/projectiles/special_projectiles.hpp"

namespace sw {
namespace {

// Notes each shot the pool enables: its rotation, in order.
class Noted : public Component {
 public:
  static std::vector<float>& Angles() {
    static std::vector<float> angles;
    return angles;
  }

 protected:
  void OnEnable() override { Angles().push_back(transform().rotation()); }
};
SW_COMPONENT(Noted);

class SpecialProjectileTest : public test::BattleFixture {
 protected:
  void SetUp() override {
    BattleFixture::SetUp();
    Noted::Angles().clear();
  }
  Object& NotedShot() {
    Object& o = world.Create("Noted");
    o.SetActive(false);
    o.Add<Noted>();
    return o;
  }
};

TEST_F(SpecialProjectileTest, APoisonDropSettlesAsAnUprightPuddleThatBurnsEveryStepAndComesBackClean) {
  Object& proto = world.Create("Poison");
  proto.SetActive(false);
  proto.SetLayer(Layer("EnemyBullet"));
  proto.Add<CircleCollider>().radius = 0.5f;
  proto.Add<Body>();
  Object& drop = world.Create("Drop", &proto.transform());
  world.Create("Sprite", &drop.transform()).Add<Sprite>();
  Object& puddle = world.Create("Puddle", &proto.transform());
  puddle.SetActive(false);
  puddle.Add<Sprite>();
  auto& p = proto.Add<BulletPoison>();
  p.Bullet_Poison = drop.transform(), p.Solution_Poison = puddle.transform();
  p.DamagePoison = 3, p.timeActicePoison = 3, p.speed = 1;

  Object& shot = Pool::Spawn(proto, {0, 0}, 150);  // fired down and to the side
  auto& poison = shot.Require<BulletPoison>();
  Run(1.2f);  // landed by 1.1 s
  EXPECT_EQ(shot.Require<Body>().velocity(), (Vec2{0, 0}));
  Transform& pool = *poison.Solution_Poison;
  EXPECT_NEAR(pool.rotation(), 0.f, 1e-3f);
  pool.object().SetActive(true);  // as its animation shows it
  Ship("Player", shot.transform().position());
  Run(1.f / 60);
  player->hits.clear();
  Run(0.5f);
  EXPECT_EQ(player->hits, (std::vector<int>(30, 3)));  // every physics step
  Run(2.6f);                                           // faded and gone
  EXPECT_FALSE(shot.activeSelf());
  Object& again = Pool::Spawn(proto, {0, 0}, 0);
  ASSERT_EQ(&again, &shot);
  EXPECT_EQ(again.Require<BulletPoison>().SolutionPoisonSprite->color, Color::White());
  EXPECT_FALSE(again.Require<BulletPoison>().Solution_Poison->object().activeSelf());
  EXPECT_TRUE(again.Require<BulletPoison>().Bullet_Poison->object().activeSelf());
}

TEST_F(SpecialProjectileTest, ASplitVolleyFansIntoEightAndTheEmitterGoesOneStepAfterTheLastSplit) {
  Object& bullet = NotedShot();
  Object& proto = world.Create("Emitter");
  proto.SetActive(false);
  auto& split = proto.Add<BulletSplit>();
  split.BulletSplitPrefab = Template(bullet), split.timeSplit = 0.5f, split.totalSplit = 3;
  Object& emitter = Pool::Spawn(proto, {0, 0}, 100);
  Run(1.55f);  // three splits, at 0.5, 1 and 1.5 s
  std::vector<float> last(Noted::Angles().end() - 8, Noted::Angles().end());
  std::vector<float> expected;
  for (float d : {60, 20, 20, -20, 20, -20, -20, -60}) expected.push_back(100 + d);
  EXPECT_EQ(last, expected);
  EXPECT_EQ(Noted::Angles().size(), 1u + 2 + 4 + 8);
  EXPECT_TRUE(emitter.activeSelf());
  Run(0.5f);
  EXPECT_FALSE(emitter.activeSelf());

  // A first bullet that is gone before the first split leaves nothing to split: the emitter goes then.
  Object& second = Pool::Spawn(proto, {0, 0}, 0);
  second.Require<BulletSplit>().listBulletSpawn.front()->SetActive(false);
  Run(0.55f);
  EXPECT_FALSE(second.activeSelf());
  EXPECT_EQ(Noted::Angles().size(), 16u);
}

TEST_F(SpecialProjectileTest, AShellSlowsFrameByFrameAndBurstsIntoTwelveUnlessItHitsFirst) {
  Object& mini = NotedShot();
  Object& proto = world.Create("Shell");
  proto.SetActive(false);
  proto.SetLayer(Layer("EnemyBullet"));
  proto.Add<CircleCollider>().radius = 0.1f;
  proto.Add<Body>();
  auto& g = proto.Add<BulletGun1>();
  g.miniBullet = Template(mini), g.deltaSpeed = 0.5f, g.maxSpeed = 3.9f;
  Random::Seed(7);
  Object& shell = Pool::Spawn(proto, {0, 0}, 0);
  auto& gun = shell.Require<BulletGun1>();
  gun.currentSpeed = 3.9f - 0.5f;  // as if it started at 3.9: the first frame's step has run
  for (int frame = 2; frame <= 8; ++frame) world.Frame();
  EXPECT_NEAR(gun.currentSpeed, -0.1f, 1e-4f);
  EXPECT_TRUE(shell.activeSelf());
  EXPECT_TRUE(Noted::Angles().empty());
  world.Frame();
  EXPECT_FALSE(shell.activeSelf());
  std::vector<float> ring;
  for (int i = 0; i < 12; ++i) ring.push_back(30.f * static_cast<float>(i));
  EXPECT_EQ(Noted::Angles(), ring);

  Ship("Player", {0, 3});
  Object& hit = Pool::Spawn(proto, {0, 3}, 0);
  Run(2.f / 60);
  EXPECT_FALSE(hit.activeSelf());
  EXPECT_EQ(Noted::Angles().size(), 12u);  // no ring after a hit
  EXPECT_EQ(Logged(), "Explosion_Spark");
}

}  // namespace
}  // namespace sw
