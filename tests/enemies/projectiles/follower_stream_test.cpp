// The follower stream weapon and its carrier: the weapon hangs under the turret and turns with it, a stream is
// ten attached shots that swing with the weapon, a spent shot never hits twice, and a disabled carrier hands its
// weapon back two seconds later with every shot still riding on it.
#include "enemies/projectiles/follower_stream.hpp"

#include <gtest/gtest.h>

#include "../../battle/battle_fixture.hpp"
#include "enemies/medium/medium_enemy16.hpp"

namespace sw {
namespace {

class FollowerStreamTest : public test::BattleFixture {
 protected:
  void SetUp() override {
    BattleFixture::SetUp();
    Object& shot = world.Create("StreamShot");
    shot.SetActive(false);
    shot.SetLayer(Layer("EnemyBullet"));
    shot.SetTag("bullet_enemy");
    shot.Add<CircleCollider>().radius = 0.1f;
    shot.Add<Body>().SetGravityScale(0);
    Object& body = world.Create("Body", &shot.transform());
    Object& spent = world.Create("Spent");
    spent.SetActive(false);
    spent.Add<test::ExplosionNote>();
    auto& p = shot.Add<mEnemy16_projectile>();
    p.m_renderer = body;
    p.m_explosion = Template(spent);
    shotProto = shot;

    Object& weapon = world.Create("Weapon");
    weapon.SetActive(false);
    weapon.Add<mEnemy16_weapon>().prefab_projectile = Template(shot);
    weaponProto = weapon;
  }
  // The shots riding on a weapon.
  static std::vector<Object*> Riding(const Object& weapon) {
    std::vector<Object*> out;
    for (const Transform* t : weapon.transform().children())
      if (t->object().activeInHierarchy() && t->object().Get<mEnemy16_projectile>()) out.push_back(&t->object());
    return out;
  }
  // A turret carrying the weapon, as its template would make it.
  Object& Turret() {
    Object& o = EnemyPrototype("Turret");
    o.Add<MediumEnemy16>().weapon_laser = Template(*weaponProto);
    return o;
  }
  static mEnemy16_weapon* WeaponOf(Object& turret) { return turret.Require<MediumEnemy16>().weapon_script.get(); }

  Ref<Object> shotProto, weaponProto;
};

TEST_F(FollowerStreamTest, TheWeaponHangsUnderItsCarrierTurnedAsItIsAndStaysPutWithoutIt) {
  Object& carrier = world.Create("Carrier");
  carrier.transform().SetPose({1, 2}, 30);
  Object& w = Pool::Spawn(*weaponProto, {0, 0}, 0);
  w.Require<mEnemy16_weapon>().tf_parrent = carrier.transform();
  world.Frame();
  Vec2 want = Vec2{1, 2} - carrier.transform().up() * 0.8f;
  EXPECT_NEAR(Vec2::Distance(w.transform().position(), want), 0, 1e-4f);
  EXPECT_NEAR(w.transform().rotation(), 30, 1e-3f);

  carrier.SetActive(false);
  carrier.transform().SetPose({-2, 0}, 0);
  Run(0.2f);
  EXPECT_NEAR(Vec2::Distance(w.transform().position(), want), 0, 1e-4f);
}

TEST_F(FollowerStreamTest, AStreamIsTenAttachedShotsThatFlowDownTheWeaponAndSwingWithIt) {
  difficulty = 1;
  Object& w = Pool::Spawn(*weaponProto, {0, 2}, 0);
  auto& weapon = w.Require<mEnemy16_weapon>();
  Object& carrier = world.Create("Carrier");
  carrier.SetActive(false);  // the weapon stays where it was put
  weapon.tf_parrent = carrier.transform();
  weapon.StartRoutine(weapon.CoroutineOnFire());
  EXPECT_EQ(Riding(w).size(), 1u);
  Run(22.f / 60);
  EXPECT_EQ(Riding(w).size(), 5u);  // 0.08 s apart, on whole frames
  Run(29.f / 60);
  std::vector<Object*> stream = Riding(w);
  ASSERT_EQ(stream.size(), 10u);
  for (Object* s : stream) {
    EXPECT_EQ(s->Require<mEnemy16_projectile>().BulletDamage, 15);
    EXPECT_NEAR(s->Require<Body>().velocity().y, -6, 1e-4f);
  }

  w.transform().SetRotation(90);  // the weapon turns: every shot turns its flow in the same frame
  world.Frame();
  for (Object* s : stream) EXPECT_NEAR(s->Require<Body>().velocity().x, 6, 1e-4f);
  Run(98.f / 60);  // each goes back to the pool two seconds after it was fired
  EXPECT_EQ(Riding(w).size(), 3u);
  Run(16.f / 60);
  EXPECT_TRUE(Riding(w).empty());
}

TEST_F(FollowerStreamTest, AShotHitsOnceAndFlowsOnSpentItsDamageByDifficulty) {
  for (auto [d, damage] : {std::pair{0, 10}, {2, 20}, {3, 10}}) {
    SCOPED_TRACE(d);
    difficulty = d;
    log.clear();
    Ship("Player", {0, 0.5f});
    Object& w = Pool::Spawn(*weaponProto, {0, 2}, 0);
    w.Require<mEnemy16_weapon>().FireRate = 1;
    w.Require<mEnemy16_weapon>().StartRoutine(w.Require<mEnemy16_weapon>().CoroutineOnFire());
    Object& s = *Riding(w).front();
    Run(0.5f);
    EXPECT_EQ(player->hits, (std::vector<int>{damage}));
    EXPECT_EQ(Logged(), "Spent");
    EXPECT_FALSE(s.Require<CircleCollider>().enabled());
    EXPECT_FALSE(s.transform().child(0).object().activeSelf());
    EXPECT_TRUE(s.activeInHierarchy());
    player->transform().SetPosition(s.transform().position());
    Run(0.5f);
    EXPECT_EQ(player->hits.size(), 1u);
    player->object().Destroy();
    Pool::Despawn(w);
  }
}

TEST_F(FollowerStreamTest, TheTurretPausesByDifficultyAndRoamsAtItsOwnSpeed) {
  struct Case {
    int difficulty;
    float pause;
  } cases[] = {{0, 2.5f}, {1, 2}, {2, 1}, {5, 2}, {-1, 2}};
  for (const Case& c : cases) EXPECT_EQ(MediumEnemy16::DelayShotFor(c.difficulty), c.pause) << c.difficulty;

  difficulty = 2;
  Object& proto = Turret();
  Enemy& e = SpawnEnemy(proto, {0, 3});
  ASSERT_NE(WeaponOf(e.object()), nullptr);
  world.Frame();
  EXPECT_EQ(e.minMoveSpeed, 0.8f);
  EXPECT_EQ(e.maxMoveSpeed, 1.1f);
  // 1.5 s, a stream of ten shots on whole frames, the crazy pause of 1 s, the next stream.
  Object& w = WeaponOf(e.object())->object();
  Run(87.f / 60);
  EXPECT_TRUE(Riding(w).empty());
  Run(6.f / 60);
  EXPECT_EQ(Riding(w).size(), 1u);
  Run(101.f / 60);
  EXPECT_EQ(Riding(w).size(), 10u);
  Run(8.f / 60);
  EXPECT_EQ(Riding(w).size(), 11u);
}

TEST_F(FollowerStreamTest, ATurretDisabledMidStreamStopsAtOnceAndItsWeaponGoesWithItsShots) {
  Ship("Player", {2, -3});
  Object& proto = Turret();
  Enemy& e = SpawnEnemy(proto, {0, 3});
  Object& w = WeaponOf(e.object())->object();
  Run(1.5f + 0.3f);
  size_t fired = Riding(w).size();
  ASSERT_GT(fired, 2u);
  ASSERT_LT(fired, 10u);
  Vec2 turned = w.transform().up();
  EXPECT_LT(turned.x, -0.05f);  // the turret has begun to turn its stream toward the ship
  std::vector<Ref<Object>> shots;
  for (Object* s : Riding(w)) shots.emplace_back(*s);

  e.object().SetActive(false);
  Run(0.5f);
  EXPECT_EQ(Riding(w).size(), fired);  // no more shots; the weapon waits where it is
  Run(1.45f);
  EXPECT_TRUE(w.activeSelf());
  Run(0.1f);
  EXPECT_FALSE(w.activeSelf());

  Enemy& again = SpawnEnemy(proto, {0, 3});  // a new life takes a weapon of its own, and fires again
  Object& next = WeaponOf(again.object())->object();
  Run(1.6f);
  ASSERT_FALSE(Riding(next).empty());
  shots.clear();
  for (Object* s : Riding(next)) shots.emplace_back(*s);
  Pool::Despawn(next);  // whatever takes the weapon back mid-stream, its shots go back to the pool with it
  Object& reused = Pool::Spawn(*weaponProto, {0, 0}, 0);
  ASSERT_EQ(&reused, &next);
  EXPECT_TRUE(Riding(reused).empty());
  for (const Ref<Object>& s : shots) {
    EXPECT_FALSE(Pool::IsSpawned(*s));
    EXPECT_EQ(s->transform().parent(), nullptr);
  }
}

}  // namespace
}  // namespace sw
