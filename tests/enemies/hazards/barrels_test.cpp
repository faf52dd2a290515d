// Barrels of the real content: health by mode and difficulty, hits outside the screen, one explosion, the TNT
// blast's targets, a blast that stops at a lock-weapon bullet, and reuse after a flash cut short.
#include "enemies/hazards/barrels.hpp"

#include <gtest/gtest.h>

#include "../ground/ground_fixture.hpp"
#include "battle/player/base_main_ship.hpp"
#include "platform/render/scene/sprite.hpp"

namespace sw {
namespace {

using KZV::App::BarrelAffected::BaseBarrelAffected;
using KZV::Ship::MainShip::BaseMainShip;

// A stand-in for the challenge mode's lock-weapon bullet: the blast knows it only by its name.
class BulletLockWeapon : public Component {};

class Barrels : public test::GroundFixture {
 protected:
  BaseBarrelAffected& Barrel(const char* kind, Vec2 at) {
    Object& o = Pool::Spawn(Template(std::string("Hazards/") + kind), at, 0);
    Steps(2);
    return o.Require<BaseBarrelAffected>();
  }
};

TEST_F(Barrels, TakeTheirHealthFromTheBaseByDifficulty) {
  GeneralData::BaseHealthEnemy = 1000;
  struct Case {
    const char* kind;
    int difficulty, health;
  } cases[] = {{"TNTBarrel", 0, 9000}, {"TNTBarrel", 1, 13500}, {"TNTBarrel", 2, 18000},
               {"TNTBarrel", 4, 9000}, {"OilBarrel", 0, 2000},  {"OilBarrel", 2, 4000}};
  for (const Case& c : cases) {
    StaticVariable::Choose_difficultly = c.difficulty;
    BaseBarrelAffected& b = Barrel(c.kind, {0, 2});
    EXPECT_EQ(b.health, c.health) << c.kind << " " << c.difficulty;
    Pool::Despawn(b.object());
  }
}

TEST_F(Barrels, AnEmptiedBarrelOffScreenGoesOffAtItsFirstHitOnScreen) {
  BaseBarrelAffected& b = Barrel("OilBarrel", {0, 9});  // above the screen
  ASSERT_FALSE(b.insideScreen);
  b.DecreaHealth(b.health + 5);
  EXPECT_FALSE(b.dead);
  EXPECT_TRUE(b.transitionColorDone());  // no flash off screen
  b.transform().SetPosition({0, 2});
  Steps(2);
  ASSERT_TRUE(b.insideScreen);
  b.DecreaHealth(1);
  EXPECT_TRUE(b.dead);
  Object& wreck = b.transform().Find("Wreck")->object();
  EXPECT_TRUE(wreck.activeSelf());
  EXPECT_FALSE(b.m_collider->enabled());
  int health = b.health;
  b.DecreaHealth(1);  // no second explosion
  EXPECT_EQ(b.health, health - 1);
  Steps(static_cast<int>(20 * 60) + 5);
  EXPECT_FALSE(wreck.activeSelf());  // the wreck is gone 20 s after entering
}

TEST_F(Barrels, TheTntBlastHurtsEnemiesAndTheShipClearsBulletsAndSetsOffANeighbour) {
  Object& shipObj = World::Get().Create("MainShip");
  BaseMainShip& main = shipObj.Add<BaseMainShip>();
  main.baseDamageShip = 50;
  BaseMainShip::instance = main;
  ship->transform().SetPosition({1, 2});
  BaseBarrelAffected& tnt = Barrel("TNTBarrel", {0, 2});
  BaseBarrelAffected& next = Barrel("TNTBarrel", {-1.5f, 2});
  Object& drone = Pool::Spawn(Template("Enemies/SmallEnemy1"), {0.5f, 2.5f}, 0);
  Steps(100);  // the drone grows in and comes into the screen
  Object& bullet = Pool::Spawn(Template("Bullets/Enemy/BulletEnemy"), {-0.5f, 1.5f}, 0);
  Steps(1);
  Enemy& enemy = drone.Require<Enemy>();
  ASSERT_TRUE(enemy.insideScreen);
  int droneHealth = enemy.health;
  next.health = 1;  // already worn down
  tnt.DecreaHealth(tnt.health);
  ASSERT_TRUE(tnt.dead);
  EXPECT_EQ(enemy.health, droneHealth - 2 * 6 * 50);  // both blasts reach it
  EXPECT_NE(std::ranges::find(ship->hits, 20), ship->hits.end());
  EXPECT_FALSE(bullet.activeSelf());
  EXPECT_TRUE(next.dead);  // set off through its own health
}

TEST_F(Barrels, TheBlastStopsAtALockWeaponBullet) {
  BaseBarrelAffected& tnt = Barrel("TNTBarrel", {0, 2});
  Steps(2);
  Object& lock = World::Get().Create("Lock");
  lock.SetTag("bullet_enemy");
  lock.SetLayer(Physics::layers().IndexOf("EnemyBullet"));
  lock.transform().SetPosition({0, 2});
  lock.Add<CircleCollider>().radius = 0.1f;
  lock.Add<BulletLockWeapon>();
  BaseBarrelAffected& far = Barrel("OilBarrel", {2.3f, 2});  // found after the lock-weapon bullet
  Steps(2);
  int health = far.health;
  tnt.DecreaHealth(tnt.health);
  EXPECT_TRUE(lock.activeSelf());
  EXPECT_EQ(far.health, health);
}

TEST_F(Barrels, AReusedBarrelStartsWithoutTheFlashItWasPutAwayIn) {
  BaseBarrelAffected& b = Barrel("TNTBarrel", {0, 2});
  b.DecreaHealth(10);
  Steps(1);
  ASSERT_FALSE(b.transitionColorDone());
  Pool::Despawn(b.object());
  BaseBarrelAffected& again = Barrel("TNTBarrel", {0, 2});
  ASSERT_EQ(&again, &b);
  EXPECT_TRUE(again.transitionColorDone());
  EXPECT_EQ(again.flash.renderers[0]->additive, Color::Black());
  again.DecreaHealth(10);
  EXPECT_FALSE(again.transitionColorDone());  // it flashes again
}

}  // namespace
}  // namespace sw
