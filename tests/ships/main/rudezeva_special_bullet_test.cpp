// Rudezeva's special bullet: with no target it flies straight and gives up after its homing time, then goes back
// to the pool; it steers onto a visible enemy and hits it for half the damage base, once.
#include "ships/bullets/rudezeva_special_bullet.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "../../battle/player/player_fixture.hpp"
#include "platform/content/pool.hpp"
#include "platform/core/layers.hpp"
#include "platform/physics/collider.hpp"
#include "ships/main/rudezeva_weapon_controller.hpp"

namespace sw {
namespace {

using KZV::Api::MainShip::Bullet::RudezevaSpecialBullet;

class RudezevaTest : public test::PlayerTest {
 protected:
  Template Special() {
    Object& proto = World::Get().Create("Special");
    proto.SetActive(false);
    proto.SetLayer(Layers::Find("PlayerBullet"));
    proto.Add<Body>().SetGravityScale(0);
    proto.Add<CircleCollider>().radius = 0.1f;
    proto.Add<RudezevaSpecialBullet>();
    World::Get().Create("Body", &proto.transform());
    return Template(proto);
  }
  KZV::Ship::MainShip::RudezevaWeaponController& Ship() {
    Object& o = World::Get().Create("Rudezeva");
    auto& w = o.Add<KZV::Ship::MainShip::RudezevaWeaponController>();
    w.index = 5;
    o.SetActive(true);
    w.baseDamageShip = 1001;
    return w;
  }
};

TEST_F(RudezevaTest, WithNoTargetItFliesStraightAndGivesUpAfterItsHomingTime) {
  Ship();
  Object& b = Pool::Spawn(Special(), {0, 2}, 0);
  // |y| = 2: homing time 0.15 x 2 + 14 / 18 x 0.3 = 0.533 s, counted from the end of the 0.3-s kick.
  Frames(45);  // 0.75 s: still flying straight up
  EXPECT_TRUE(b.Get<Body>()->velocity().y > 17);
  EXPECT_NEAR(b.transform().position().x, 0, 1e-3f);
  Frames(6);  // 0.85 s: given up, lingering
  EXPECT_NEAR(b.Get<Body>()->velocity().y, 0, 1e-3f);
  EXPECT_TRUE(b.activeInHierarchy());
  Frames(32);  // and back in the pool 0.5 s later
  EXPECT_FALSE(b.activeInHierarchy());
}

TEST_F(RudezevaTest, ItSteersOntoAVisibleEnemyAndHitsItOnceForHalfTheBase) {
  std::vector<int> dealt;
  PlayerLinks::dealDamage = [&](Object&, int damage) {
    dealt.push_back(damage);
    return true;
  };
  auto& w = Ship();
  Object& enemy = World::Get().Create("Enemy");
  enemy.SetTag("enemy");
  enemy.SetLayer(Layers::Find("Enemy"));
  enemy.transform().SetPosition({0.6f, 4});  // ahead and to the right: it has to turn
  enemy.Add<CircleCollider>().radius = 0.3f;
  w.visibleTargets = {Ref<Transform>(enemy.transform())};
  Object& b = Pool::Spawn(Special(), {0, 0}, 0);
  for (int i = 0; i < 90 && dealt.empty(); ++i) Frames(1);
  EXPECT_EQ(dealt, std::vector<int>{500});  // 0.5 x 1001, truncated
  Frames(10);
  EXPECT_EQ(dealt.size(), 1u);
  EXPECT_TRUE(b.activeInHierarchy());  // lingers 0.5 s after the hit
}

}  // namespace
}  // namespace sw
