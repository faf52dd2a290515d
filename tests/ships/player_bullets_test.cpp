// Player bullets: damage read from the ship at the moment of the hit, hits only on enemies, and none while
// time stands still.
#include <gtest/gtest.h>

#include "../battle/player/player_fixture.hpp"
#include "battle/player/base_main_ship.hpp"
#include "platform/content/pool.hpp"
#include "platform/physics/collider.hpp"
#include "ships/bullets/base_bullet_ship.hpp"

namespace sw {
namespace {

using KZV::Ship::Bullet::BulletMainShip;
using KZV::Ship::MainShip::BaseMainShip;

class PlayerBulletTest : public test::PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    PlayerLinks::dealDamage = [this](Object& o, int d) {
      hits.push_back(o.name() + ":" + std::to_string(d));
      return true;
    };
    Object& s = World::Get().Create("Ship");
    ship = &s.Add<BaseMainShip>();
    ship->baseDamageShip = 3001;
    ship->damage1Bullet = 77;
    BaseMainShip::instance = Ref<BaseMainShip>(*ship);
    Object& proto = World::Get().Create("Shot");
    proto.SetActive(false);
    proto.Add<Body>();
    proto.Add<BulletMainShip>();
    shot = Template(proto);
  }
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
  ship->damage1Bullet = 90;  // a booster rise while the bullet flies
  HookCaller::TriggerEnter(b, Target("Rock", "Untagged"));
  EXPECT_TRUE(b.activeSelf());
  HookCaller::TriggerEnter(b, Target("Wasp", "enemy"));
  EXPECT_EQ(Joined(hits), "Wasp:90");
  EXPECT_FALSE(b.activeSelf());
}

TEST_F(PlayerBulletTest, AShareOfTheDamageBaseOverridesThePerBulletDamage) {
  Object& b = Pool::Spawn(shot, {0, 0}, 0);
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
  Frames(30);
  EXPECT_LT(b.transform().position().x, -4.f);  // 90 degrees turns "up" to the left
  Frames(70);
  EXPECT_FALSE(b.activeSelf());
}

}  // namespace
}  // namespace sw
