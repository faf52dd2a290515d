// The metal block and the level door of the real content: shots swallowed, rams crushed once a contact, and a
// door worn through by five times the base health with no reward.
#include "enemies/hazards/obstacles.hpp"

#include <gtest/gtest.h>

#include "../ground/ground_fixture.hpp"

namespace sw {
namespace {

class Obstacles : public test::GroundFixture {
 protected:
  Object& PlayerShot(Vec2 at) {
    Object& shot = World::Get().Create("Shot");
    shot.SetTag("bullet_player");
    shot.SetLayer(Physics::layers().IndexOf("PlayerBullet"));
    shot.transform().SetPosition(at);
    shot.Add<CircleCollider>().radius = 0.05f;
    return shot;
  }
};

TEST_F(Obstacles, ABlockSwallowsPlayerShotsAndCrushesARamOnceAContact) {
  Pool::Spawn(Template("Hazards/MetalBlock"), {0, 2}, 0);
  // A swallowed shot goes back to the pool, which destroys an object it did not make: hold it weakly.
  Ref<Object> shot(PlayerShot({0.2f, 2}));
  Steps(2);
  EXPECT_FALSE(shot && shot->activeSelf());
  ship->transform().SetPosition({0, 2.5f});
  Steps(10);
  EXPECT_EQ(ship->hits, std::vector<int>{1000});
  ship->transform().SetPosition({0, -3});
  Steps(2);
  ship->transform().SetPosition({0, 2.5f});
  Steps(2);
  EXPECT_EQ(ship->hits, (std::vector<int>{1000, 1000}));
}

TEST_F(Obstacles, ABlockSwallowsEnemyShotsUnlessItLetsThemThrough) {
  struct Case {
    bool ignoreEnemyShots;
    float x;
  };
  for (const Case& c : {Case{false, -1.5f}, Case{true, 1.5f}}) {
    SCOPED_TRACE(c.ignoreEnemyShots);
    Object& block = Pool::Spawn(Template("Hazards/MetalBlock"), {c.x, 2}, 0);
    block.Get<KZV::App::Enemys::MetalBlockController>()->IsIgnoreBulletEnemy = c.ignoreEnemyShots;
    Ref<Object> shot(Pool::Spawn(Template("Bullets/Enemy/BulletEnemy"), {c.x, 1.5f}, 0));
    Steps(3);
    EXPECT_EQ(shot && shot->activeSelf(), c.ignoreEnemyShots);
  }
}

TEST_F(Obstacles, ADoorNeedsFiveTimesTheBaseHealthAndPaysNothing) {
  GeneralData::BaseHealthEnemy = 2000;
  Object& door = Pool::Spawn(Template("Hazards/LevelDoor"), {0, 2}, 0);
  Steps(2);
  auto& d = door.Require<TheDoorController>();
  EXPECT_EQ(d.health, 10000);
  d.DecreaHealth(100);
  Steps(1);
  EXPECT_NE(d.m_render->additive, Color::Black());  // flashing
  Steps(30);
  d.DecreaHealth(9899);
  EXPECT_TRUE(door.activeSelf());
  d.DecreaHealth(1);
  EXPECT_FALSE(door.activeSelf());
  EXPECT_EQ(kills, 0);
  EXPECT_EQ(waveChecks, 0);
}

}  // namespace
}  // namespace sw
