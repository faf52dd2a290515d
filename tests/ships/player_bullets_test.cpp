// Player bullets: damage read from the ship at the moment of the hit, hits only on enemies, and none while
// time stands still.
#include <gtest/gtest.h>

#include "../battle/player/player_fixture.hpp"
#include "battle/player/base_main_ship.hpp"
#include "platform/content/pool.hpp"
#include "platform/physics/collider.hpp"
#include "ships/bullets/base_bullet_ship.hpp"
#include "ships/bullets/base_normal_bullet_player.hpp"
#include "ships/weapon/main_ship_skill_rank_a.hpp"
#include "ships/weapon/missile.hpp"

namespace sw {
namespace {

using KZV::Ship::Bullet::BaseNormalBulletPlayer;
using KZV::Ship::Bullet::BulletMainShip;
using KZV::Ship::Bullet::BulletSpShip;
using KZV::Ship::MainShip::BaseMainShip;
using KZV::Ship::MainShip::MainShipSkillRankA;
using KZV::Ship::MainShip::Missile;

// Contacts are reported by calling HookCaller::TriggerEnter directly, so these tests need no
// overlap or layers. Only the flight and salvo tests run frames.
class PlayerBulletTest : public test::PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    // Replaces the damage link with a recorder: each hit is kept as "name:damage", so one string
    // checks who was hit, for how much and in what order.
    PlayerLinks::dealDamage = [this](Object& o, int d) {
      hits.push_back(o.name() + ":" + std::to_string(d));
      return true;
    };
    Object& s = World::Get().Create("Ship");
    ship = &s.Add<BaseMainShip>();
    // The two figures are unrelated on purpose to the reader's benefit: 77 in a result means
    // per-bullet damage, while a share of 3001 gives a different number.
    ship->baseDamageShip = 3001;
    ship->damage1Bullet = 77;
    BaseMainShip::instance = Ref<BaseMainShip>(*ship);
    Object& proto = World::Get().Create("Shot");
    proto.SetActive(false);
    proto.Add<Body>();
    proto.Add<BulletMainShip>();
    shot = Template(proto);
  }
  // The tag is the only thing that differs between targets besides the name; no position is set
  // because nothing here depends on where they stand.
  Collider& Target(const char* name, const char* tag) {
    Object& o = World::Get().Create(name);
    o.SetTag(tag);
    return o.Add<CircleCollider>();
  }
  std::vector<std::string> hits;
  BaseMainShip* ship = nullptr;
  Template shot;
};

TEST_F(PlayerBulletTest, AHitOnAnEnemyDealsTheShipsDamageNowAndReturnsToThePool) {
  Object& b = Pool::Spawn(shot, {0, 0}, 0);
  // Changed after the spawn, so a bullet that stored its damage at launch would record 77 instead
  // of 90.
  ship->damage1Bullet = 90;  // a booster rise while the bullet flies
  HookCaller::TriggerEnter(b, Target("Rock", "Untagged"));
  // An untagged contact neither deals damage nor spends this kind of bullet.
  EXPECT_TRUE(b.activeSelf());
  HookCaller::TriggerEnter(b, Target("Wasp", "enemy"));
  EXPECT_EQ(Joined(hits), "Wasp:90");
  EXPECT_FALSE(b.activeSelf());
}

TEST_F(PlayerBulletTest, AShareOfTheDamageBaseOverridesThePerBulletDamage) {
  Object& b = Pool::Spawn(shot, {0, 0}, 0);
  // 0.3 x 3001 = 900.3, which truncates to 900.
  b.Require<BulletMainShip>().percentBaseDamage = 0.3f;
  HookCaller::TriggerEnter(b, Target("Wasp", "enemy"));
  EXPECT_EQ(Joined(hits), "Wasp:900");
}

TEST_F(PlayerBulletTest, NothingIsDealtWhileTimeStandsStill) {
  Object& b = Pool::Spawn(shot, {0, 0}, 0);
  Time::SetScale(0);
  HookCaller::TriggerEnter(b, Target("Wasp", "enemy"));
  EXPECT_TRUE(hits.empty());
}

TEST_F(PlayerBulletTest, ABulletFliesAlongItsUpAxisAndEndsWithItsLifetime) {
  Object& b = Pool::Spawn(shot, {0, 0}, 90);
  // Half a second at 60 frames a second, so passing x = -4 takes an average of more than 8 units a
  // second.
  Frames(30);
  EXPECT_LT(b.transform().position().x, -4.f);  // 90 degrees turns "up" to the left
  Frames(70);
  EXPECT_FALSE(b.activeSelf());
}

TEST_F(PlayerBulletTest, AnImpactBulletHitsOnceAndTheFirstContactSpendsIt) {
  Object& proto = World::Get().Create("Slug");
  proto.SetActive(false);
  proto.Add<Body>();
  proto.Add<CircleCollider>();
  proto.Add<BaseNormalBulletPlayer>();
  Template slug(proto);
  Object& a = Pool::Spawn(slug, {0, 0}, 0);
  HookCaller::TriggerEnter(a, Target("Wasp", "enemy"));
  // The first bullet is already spent on Wasp, so Moth must add no entry.
  HookCaller::TriggerEnter(a, Target("Moth", "enemy"));
  Object& b = Pool::Spawn(slug, {0, 0}, 0);
  // Unlike BulletMainShip above, this bullet is used up by an untagged contact too, so Gnat goes
  // unhurt.
  HookCaller::TriggerEnter(b, Target("Rock", "Untagged"));
  HookCaller::TriggerEnter(b, Target("Gnat", "enemy"));
  EXPECT_EQ(Joined(hits), "Wasp:77");
}

TEST_F(PlayerBulletTest, TheSupportShipsBulletDealsAFifthOfTheBaseEnemyHealth) {
  // 8500 / 5 = 1700, independent of the ship's 3001 and 77. The value is shared state, hence the
  // reset to 0 at the end.
  GeneralData::BaseHealthEnemy = 8500;
  Object& proto = World::Get().Create("Support");
  proto.SetActive(false);
  proto.Add<Body>();
  proto.Add<BulletSpShip>();
  Object& b = Pool::Spawn(Template(proto), {0, 0}, 0);
  HookCaller::TriggerEnter(b, Target("Wasp", "enemy"));
  EXPECT_EQ(Joined(hits), "Wasp:1700");
  GeneralData::BaseHealthEnemy = 0;
}

TEST_F(PlayerBulletTest, TheSalvoLaunchesFortySixMissilesThatStandStillWhileTimeDoes) {
  Object& proto = World::Get().Create("Rocket");
  proto.SetActive(false);
  proto.Add<Body>().SetGravityScale(0);
  proto.Add<Missile>().isSupper = true;
  proto.Add<test::ShotNote>().label = "M";
  Object& s = World::Get().Create("Skill");
  s.SetActive(false);
  auto& skill = s.Add<MainShipSkillRankA>();
  skill.specialBuleltRankA = Template(proto);
  s.SetActive(true);
  skill.ActiveSkill();
  // A gap of 0.05 s is 3 frames, so 23 launch steps fit here, averaging two missiles each.
  Frames(1 + 22 * 3);  // one frame, then 22 gaps of 0.05 s
  EXPECT_EQ(test::Shots().size(), 46u);
  // Longer than three gaps, so a salvo that kept going would show up as extra shots.
  Frames(10);
  EXPECT_EQ(test::Shots().size(), 46u);
  std::vector<Missile*> missiles;
  // Skips the inactive template, which also carries a Missile and would never move.
  World::Get().ForEachObject([&](Object& o) {
    if (o.activeInHierarchy())
      if (auto* m = o.Get<Missile>()) missiles.push_back(m);
  });
  ASSERT_FALSE(missiles.empty());
  Vec2 before = missiles.front()->transform().position();
  Time::SetScale(0);
  Frames(20);
  EXPECT_EQ(missiles.front()->transform().position(), before);
  Time::SetScale(1);
  // Movement must resume, which shows the missile was held by the time scale and had not simply
  // stopped.
  Frames(5);
  EXPECT_NE(missiles.front()->transform().position(), before);
}

}  // namespace
}  // namespace sw
