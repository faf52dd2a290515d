// Straight missiles and sprite bullets, the short-homing bullet, the launched missile and the pushed bullet:
// speeds by difficulty, lives, what a hit shows, and what a reused shot restores.
#include "enemies/projectiles/launched_projectiles.hpp"

#include <gtest/gtest.h>

#include "../../battle/battle_fixture.hpp"
#include "foundation/state/game_config.hpp"

namespace sw {
namespace {

// Each test builds an inactive template shot, spawns it from the pool and steps the world by
// fractions of a second, checking its state on both sides of a deadline. Shots that hit meet the
// fixture's fake ship, whose list of hits records the damage dealt. Most tests then spawn the same
// template again after the first shot has gone back, so leftovers of the earlier flight would
// show. Parts are found by child index, and the index of the burst differs from kind to kind.
class LaunchedProjectilesTest : public test::BattleFixture {
 protected:
  // The template stays inactive, so that only its spawned copies fly and collide. The kind under
  // test is added by the caller, after the collider, body, sprite and children are in place.
  Object& Shot(const char* name, int children) {
    Object& o = world.Create(name);
    o.SetActive(false);
    o.SetLayer(Layer("EnemyBullet"));
    o.Add<CircleCollider>().radius = 0.1f;
    o.Add<Body>();
    o.Add<Sprite>();
    for (int i = 0; i < children; ++i) world.Create("Child", &o.transform());
    return o;
  }
  static Object& Child(Object& o, int i) { return o.transform().child(i).object(); }
};

TEST_F(LaunchedProjectilesTest, AStraightMissileFliesItsLifeAtItsDifficultysSpeedAndOnlyAHitShowsTheBlast) {
  difficulty = 2;
  Object& proto = Shot("Missile", 4);
  Child(proto, 3).SetActive(false);
  proto.Add<Missile11>();
  // No ship exists during this flight, so only the end of its life can stop the missile.
  Object& m = Pool::Spawn(proto, {3, 4}, 0);  // flying down
  Run(1.45f);
  // At 8 units a second, 1.45 s takes it from 4 to -7.6. The tolerance of 0.15 covers one frame of
  // flight, 8 / 60 = 0.133.
  EXPECT_NEAR(m.transform().position().y, 4 - 8 * 1.45f, 0.15f);
  Run(0.1f);
  EXPECT_EQ(m.Require<Body>().velocity(), (Vec2{0, 0}));
  EXPECT_FALSE(Child(m, 3).activeSelf());  // its life ends without the blast
  EXPECT_FALSE(Child(m, 0).activeSelf());
  Run(1);
  EXPECT_FALSE(m.activeSelf());

  Ship("Player", {0, 0});
  Object& hit = Pool::Spawn(proto, {0, 0.5f}, 0);
  Run(2.f / 60);
  EXPECT_EQ(player->hits, (std::vector<int>{60}));
  EXPECT_TRUE(Child(hit, 3).activeSelf());
  // With the two frames already run this makes about 0.98 s, and the next step passes 1 s: after a
  // hit the missile stays for about a second so that its blast can be seen.
  Run(0.95f);
  EXPECT_TRUE(hit.activeSelf());
  Run(0.1f);
  EXPECT_FALSE(hit.activeSelf());
}

TEST_F(LaunchedProjectilesTest, TheHomingBulletStopsSteeringOnAHitAndIsWholeAgainWhenReused) {
  Ship("Player", {3, -3});
  Object& proto = Shot("Homer", 2);
  // Here child 0 is the burst and child 1 the body, so the burst must start hidden.
  Child(proto, 0).SetActive(false);
  proto.Add<BulletEnemy5>();
  Object& b = Pool::Spawn(proto, {0, 3}, 0);
  Run(1);
  auto& homer = b.Require<BulletEnemy5>();
  EXPECT_GT(homer.timeHoming, 0.4f);
  EXPECT_NE(b.Require<Body>().angularVelocity(), 0.f);
  // Put onto the ship with about 0.5 s of homing left, so the turn can only stop because of the
  // hit, not because the homing ran out.
  b.transform().SetPosition({3, -3});
  Run(1.f / 60);
  EXPECT_EQ(player->hits, (std::vector<int>{22}));
  EXPECT_EQ(b.Require<Body>().angularVelocity(), 0.f);
  EXPECT_TRUE(Child(b, 0).activeSelf());
  EXPECT_FALSE(Child(b, 1).activeSelf());
  float left = homer.timeHoming;
  Run(0.2f);
  EXPECT_FLOAT_EQ(homer.timeHoming, left);  // no more steering
  Run(0.15f);
  EXPECT_FALSE(b.activeSelf());

  Object& again = Pool::Spawn(proto, {0, 3}, 0);
  // The checks below mean something only if the pool returned the very object that burst; a fresh
  // copy would pass them without restoring anything.
  ASSERT_EQ(&again, &b);
  EXPECT_TRUE(Child(again, 1).activeSelf());
  EXPECT_TRUE(again.Require<Sprite>().enabled());
  EXPECT_FALSE(Child(again, 0).activeSelf());
  // The homing time is back at its full 1.5 s, less at most two frames, as steering may already
  // have run on the spawn.
  EXPECT_NEAR(again.Require<BulletEnemy5>().timeHoming, 1.5f, 2.f / 60);
}

TEST_F(LaunchedProjectilesTest, TheLaunchedMissileRidesItsLauncherOnlyForItsFirst0_3sAndAHitThenStillCounts) {
  Object& proto = Shot("Launched", 3);
  proto.Add<BulletMEnemy3>();
  Object& launcher = world.Create("Launcher");
  Object& m = Pool::Spawn(proto, {0, 2}, -90, &launcher.transform());
  Tween::MoveX(launcher.transform(), 3, 3).Ease(Easing::Linear);
  Run(0.2f);
  EXPECT_EQ(m.transform().parent(), &launcher.transform());
  // Now 0.4 s after the spawn, past the 0.3 s ride; the check before it was made at 0.2 s.
  Run(0.2f);
  EXPECT_EQ(m.transform().parent(), nullptr);
  EXPECT_TRUE(Child(m, 1).activeSelf());
  EXPECT_TRUE(Child(m, 2).activeSelf());
  Pool::Despawn(m);
  EXPECT_FALSE(Child(m, 1).activeSelf());

  Ship("Player", {0, 0});
  // Hits within two frames, while still a child of its launcher. This kind does not linger: it
  // leaves at once and the explosion is a separate logged object.
  Object& early = Pool::Spawn(proto, {0, 0}, -90, &launcher.transform());
  Run(2.f / 60);
  EXPECT_EQ(player->hits, (std::vector<int>{27}));
  EXPECT_FALSE(early.activeSelf());
  EXPECT_EQ(Logged(), "Explosion_Small");
}

TEST_F(LaunchedProjectilesTest, ThePushedBulletKeepsTheDamageOfItsFirstFlightAndFliesOnItsPush) {
  Object& proto = Shot("Pushed", 2);
  auto& p = proto.Add<mEnemy8_Bullet_Small>();
  p._renderer = Child(proto, 0), p._explosion = Child(proto, 1);
  p.speed = 3;
  Object& b = Pool::Spawn(proto, {0, 3}, 0);
  Run(1.f / 60);
  EXPECT_EQ(b.Require<mEnemy8_Bullet_Small>().BulletDamage, 10);
  EXPECT_NEAR(b.Require<Body>().velocity().y, -3.f, 1e-3f);
  // Changed on the spawned bullet itself, not on the template: if the damage were worked out anew
  // on each flight, the reused bullet would no longer show 10.
  b.Require<mEnemy8_Bullet_Small>().BaseDamage = 99;
  Pool::Despawn(b);
  Object& again = Pool::Spawn(proto, {0, 3}, 0);
  Run(1.f / 60);
  EXPECT_EQ(again.Require<mEnemy8_Bullet_Small>().BulletDamage, 10);
  EXPECT_NEAR(again.Require<Body>().velocity().y, -3.f, 1e-3f);  // one push, not two
}

// The two straight sprite bullets, one finding its parts and one given them by its template: the end of its life
// and a hit both turn the sprite off and show the burst for 0.3 s before the pool takes the bullet back, and the
// next flight draws it again with its burst hidden.
TEST_F(LaunchedProjectilesTest, TheSpriteBulletsBurstWithTheirSpriteOffAndDrawItAgainWhenReused) {
  struct Case {
    const char* name;
    bool partsOnTemplate;
    int damage;
    float life;
  };
  Ship("Player", {0, 0});
  // The expected damage is read from the game's table through each kind's own index, so a change
  // of the table's values does not break the test.
  for (const Case& c : {Case{"Bullet2", false, GameConfig::DamageBulletEnemy[BulletEnemy2::kDamageIndex], 2},
                        Case{"Bullet5_2", true, GameConfig::DamageBulletEnemy[BulletEnemy5_2::kDamageIndex],
                             BulletEnemy5_2::kLifeSeconds}}) {
    SCOPED_TRACE(c.name);
    // Both cases share one ship, and the hit list is later compared as a whole, so the first
    // case's hit must not remain in it.
    player->hits.clear();
    Object& proto = Shot(c.name, 2);
    Child(proto, 0).SetActive(false);
    if (c.partsOnTemplate) {
      auto& b = proto.Add<BulletEnemy5_2>();
      b._renderer = proto.Require<Sprite>(), b._explosion = Child(proto, 0), b._effect = Child(proto, 1);
    } else {
      proto.Add<BulletEnemy2>();
    }
    Object& lone = Pool::Spawn(proto, {5, 3}, 0);  // flies down, wide of the ship
    // 0.1 s past its life falls inside the 0.3 s burst; the next 0.3 s brings it to 0.4 s, when it
    // must be gone.
    Run(c.life + 0.1f);
    EXPECT_TRUE(lone.activeSelf());
    EXPECT_FALSE(lone.Require<Sprite>().enabled());
    EXPECT_TRUE(Child(lone, 0).activeSelf());
    Run(0.3f);
    EXPECT_FALSE(lone.activeSelf());

    Object& hit = Pool::Spawn(proto, {0, 0.5f}, 0);
    ASSERT_EQ(&hit, &lone);
    EXPECT_TRUE(hit.Require<Sprite>().enabled());
    EXPECT_FALSE(Child(hit, 0).activeSelf());
    // Long enough to reach the ship half a unit below, yet shorter than the burst, so the shot is
    // still active whenever in this step it hit.
    Run(0.2f);
    EXPECT_EQ(player->hits, (std::vector<int>{c.damage}));
    EXPECT_FALSE(hit.Require<Sprite>().enabled());
    EXPECT_TRUE(Child(hit, 0).activeSelf());
    EXPECT_EQ(hit.Require<Body>().velocity(), (Vec2{0, 0}));
    Run(0.3f);
    EXPECT_FALSE(hit.activeSelf());
  }
}

}  // namespace
}  // namespace sw
