// The add-ons: turning toward the ship within a limit, the bullet carrier that rides a path and lets its bullets
// go, and the objects that stay on the target list.
#include <gtest/gtest.h>

#include "../../battle/battle_fixture.hpp"
#include "enemies/addons/parent_bullet_enemy.hpp"
#include "enemies/addons/rotate_to_player.hpp"
#include "enemies/addons/target_list_members.hpp"
#include "foundation/scenery/orbit.hpp"

namespace sw {
namespace {

class AddonsTest : public test::BattleFixture {
 protected:
  // Builds a straight-line path in the world for a carrier or an enemy to follow. Only the
  // waypoints, duration and kind are set here, so a test that needs the path to turn its rider
  // sets RotateToPath itself.
  Orbit& Path(std::vector<Vec3> points, float seconds) {
    Object& o = world.Create("Orbit");
    Orbit& orbit = o.Add<Orbit>();
    orbit.MainOrbit.waypoints = std::move(points);
    orbit.MainOrbit.duration = seconds;
    orbit.MainOrbit.kind = PathKind::Linear;
    return orbit;
  }
  // Maps angles above 180 to their negative equal, so a turn of -30 that reads back as 330
  // compares as -30.
  static float Signed(float degrees) { return degrees > 180 ? degrees - 360 : degrees; }
};

TEST_F(AddonsTest, TurnsAreClampedAsTheyComeAndTheTwoTurnersDifferForAShipAbove) {
  // Turns are measured from straight down, positive toward +x. {4, -4} lies at 45 degrees and is
  // cut to 30; {1, -10} lies at atan(1/10), about 5.71, and passes uncut; a target straight above
  // ends at +30.
  struct Case {
    Vec2 target;
    float turn;
  } cases[] = {{{0, -5}, 0}, {{4, -4}, 30}, {{-4, -4}, -30}, {{1, -10}, 5.710593f}, {{0, 5}, 30}};
  for (const Case& c : cases) EXPECT_NEAR(DownAimTurn({0, 0}, c.target, 30), c.turn, 1e-3f) << c.target.x;

  Ship("Player", {0, 5});  // above
  Object& e = EnemyPrototype();
  e.SetActive(true);
  auto& stepped = e.Add<EnemyRotateToPlayer>();
  stepped.delayRotate = 0.2f, stepped.duration = 0.1f, stepped.limitAngle = 30;
  Object& gun = world.Create("Gun");
  auto& follow = gun.Add<RotateFollowPlayer>();
  follow.limitAngle = 30, follow.rotateSpeed = 60;
  Run(1);
  EXPECT_NEAR(Signed(e.transform().rotation()), 30.f, 1e-3f);
  EXPECT_NEAR(Signed(gun.transform().rotation()), -30.f, 1e-3f);
  EXPECT_FLOAT_EQ(follow.tempAngle2bullet.z, -30.f);

  // For the enemy both ship positions clamp to +30, so its expected angle stays the same; the gun
  // has to cross from -30 to 30.
  player->transform().SetPosition({3, -3});  // lower right, 45 degrees down
  Run(1);
  EXPECT_NEAR(Signed(e.transform().rotation()), 30.f, 1e-3f);
  EXPECT_NEAR(Signed(gun.transform().rotation()), 30.f, 1e-3f);

  follow.rotateSpeed = 0;  // never turns
  // Aiming here would clamp to -30, so a gun still at 30 has not moved.
  player->transform().SetPosition({-3, -3});
  Run(1);
  EXPECT_NEAR(Signed(gun.transform().rotation()), 30.f, 1e-3f);
}

TEST_F(AddonsTest, AnEnemyTurnedByItsPathIsNeverTurnedTowardTheShip) {
  Ship("Player", {3, -3});
  Object& proto = EnemyPrototype();
  // The delay is far shorter than the one-second run, so a turn toward the ship would have had
  // time to show.
  proto.Add<EnemyRotateToPlayer>().delayRotate = 0.1f;
  Enemy& e = SpawnEnemy(proto, {0, 2});
  Orbit& orbit = Path({{0, 2, 0}, {0, 1, 0}}, 10);
  orbit.RotateToPath = true;
  e._Orbit = orbit;
  // An angle that neither the straight-down path nor the ship's direction would give.
  e.transform().SetRotation(10);
  Run(1);
  EXPECT_FLOAT_EQ(e.transform().rotation(), 10.f);
}

TEST_F(AddonsTest, TheCarrierRidesThePathAndLetsItsBulletsGoWhereTheyAre5sAfterItEnds) {
  // Has to come before the startParentBullet call below, which goes through the links.
  ParentBulletEnemy::InstallLinks();
  Object& proto = world.Create("Carrier");
  proto.SetActive(false);
  proto.Add<ParentBulletEnemy>();
  Orbit& orbit = Path({{0, 4, 0}, {2, 4, 0}}, 1);
  Object& carrier = Pool::Spawn(proto, {0, 4}, 0);
  EnemyLinks::Get().startParentBullet(carrier, orbit);
  // Refs read false once their object is destroyed, which lets the end of the test tell bullets
  // that outlived the carrier from bullets lost with it.
  std::vector<Ref<Object>> bullets;
  for (int i = 0; i < 3; ++i) {
    Object& b = world.Create("Bullet", &carrier.transform());
    b.transform().SetLocalPosition({0, -static_cast<float>(i)});
    bullets.emplace_back(b);
  }
  Run(1.05f);
  EXPECT_NEAR(carrier.transform().position().x, 2.f, 1e-3f);
  EXPECT_NEAR(bullets[2]->transform().position().x, 2.f, 1e-3f);
  // Now at 5.95 s: the path took 1 s, so the release is due at 6 s and the bullets must still be
  // attached. The next 0.1 s crosses it.
  Run(4.9f);
  EXPECT_EQ(bullets[0]->transform().parent(), &carrier.transform());
  Ref<Object> held = carrier;
  Run(0.1f);
  EXPECT_FALSE(held);  // destroyed, not pooled
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(bullets[i]);
    EXPECT_EQ(bullets[i]->transform().parent(), nullptr);
    EXPECT_NEAR(bullets[i]->transform().position().y, 4.f - static_cast<float>(i), 1e-3f);
  }
}

TEST_F(AddonsTest, TheShieldAndTheMarkerStayOnTheTargetListWhileEnabledAndTheShieldRamsShips) {
  std::vector<Transform*> targets;
  auto& links = EnemyLinks::Get();
  links.addTarget = [&](Transform& t) { targets.push_back(&t); };
  links.removeTarget = [&](Transform& t) { std::erase(targets, &t); };
  Object& marker = world.Create("Marker");
  marker.Add<AutoAddTolistEnemy>();
  // Each disabling must undo the enabling before it; an entry left behind would remain in the list
  // after the last switch-off.
  for (int i = 0; i < 2; ++i) marker.SetActive(false), marker.SetActive(true);
  marker.SetActive(false);
  EXPECT_TRUE(targets.empty());

  Ship("Player", {0, -4});
  Object& shield = world.Create("Shield");
  shield.SetLayer(Layer("EnemyBullet"));
  shield.transform().SetPosition({0, 0});
  shield.Add<CircleCollider>().radius = 0.5f;
  auto& s = shield.Add<ShieldEnemy>();
  // The shield is listed as soon as it is added, before a frame runs, and exactly once.
  EXPECT_EQ(targets, (std::vector<Transform*>{&shield.transform()}));
  int before = s.health;
  s.DecreaHealth(1000);
  EXPECT_EQ(s.health, before);
  // Two separate contacts cost 300 each, and staying inside adds nothing. With physics steps of
  // 0.02 s, the three frames inside (0.05 s) and the two outside (0.033 s) each hold at least one
  // step, so both the entry and the exit are noticed.
  for (int i = 0; i < 2; ++i) {
    player->transform().SetPosition({0, 0});
    Run(3.f / 60);
    player->transform().SetPosition({0, -4});
    Run(2.f / 60);
  }
  EXPECT_EQ(player->hits, (std::vector<int>{300, 300}));
}

}  // namespace
}  // namespace sw
