// Main ship 10's flame: its damage is fixed when it is lit, it burns one enemy and is gone, and the super's
// flames also put out enemy shots.
#include "ships/bullets/fire_bullet_ship10.hpp"

#include <gtest/gtest.h>

#include "../../battle/player/player_fixture.hpp"
#include "platform/content/pool.hpp"
#include "platform/core/layers.hpp"
#include "platform/physics/collider.hpp"
#include "ships/main/weapon_main_ship10.hpp"

namespace sw {
namespace {

class FireBulletShip10Test : public test::PlayerTest {
 protected:
  Object& Thing(const std::string& name, const char* tag, const char* layer, Vec2 at) {
    Object& o = World::Get().Create(name);
    o.SetTag(tag);
    o.SetLayer(Layers::Find(layer));
    o.transform().SetPosition(at);
    o.Add<CircleCollider>().radius = 0.2f;
    return o;
  }
};

TEST_F(FireBulletShip10Test, AFlameBurnsOneEnemyForItsShareAndTheSuperFlamesPutOutShots) {
  std::vector<int> dealt;
  PlayerLinks::dealDamage = [&](Object&, int damage) {
    dealt.push_back(damage);
    return true;
  };
  Object& ship = World::Get().Create("Ship10");
  auto& w = ship.Add<KZV::Ship::MainShip::WeaponMainShip10>();
  w.baseDamageShip = 1250;
  ship.SetActive(true);
  w.baseDamageShip = 1250;  // the ship computed its own on enable; the flame reads it when lit

  for (bool clears : {false, true}) {
    dealt.clear();
    Object& proto = World::Get().Create("Flame");
    proto.SetActive(false);
    proto.SetLayer(Layers::Find("PlayerBullet"));
    proto.Add<Body>().SetGravityScale(0);
    proto.Add<CircleCollider>().radius = 0.2f;
    auto& fire = proto.Add<FireBulletShip10>();
    fire.pecentBaseDamage = 0.1f, fire.isClearBullet = clears;
    // A put-out shot goes back to the pool, which destroys an object it did not make: hold it weakly.
    Ref<Object> shot(Thing("Shot", "bullet_enemy", "EnemyBullet", {0, 0}));
    Object& flame = Pool::Spawn(Template(proto), {0, 0}, 0);
    EXPECT_EQ(flame.Get<FireBulletShip10>()->damage, 125);  // round(0.1 x 1250)
    w.baseDamageShip = 5000;                                // fixed when lit
    Frames(2);
    EXPECT_EQ(shot && shot->activeInHierarchy(), !clears);
    EXPECT_TRUE(flame.activeInHierarchy());  // a shot does not use up the flame
    Object& enemy = Thing("Enemy", "enemy", "Enemy", {0, 0});
    Frames(2);
    EXPECT_EQ(dealt, std::vector<int>{125});
    EXPECT_FALSE(flame.activeInHierarchy());
    w.baseDamageShip = 1250;
    enemy.SetActive(false);
    if (shot) shot->SetActive(false);
  }
}

}  // namespace
}  // namespace sw
