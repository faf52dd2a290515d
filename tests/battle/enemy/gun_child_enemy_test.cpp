// Breakable parts: a share of the parent's health, hits only once the unit is in, one flash at a time, one break.
#include "battle/enemy/gun_child_enemy.hpp"

#include <gtest/gtest.h>

#include "../battle_fixture.hpp"
#include "platform/render/scene/sprite.hpp"

namespace sw {
namespace {

class GunChildEnemyTest : public test::BattleFixture {
 protected:
  // A tank with one turret: the turret's bar, sprite and explosion point as children.
  GunChildEnemy& Tank() {
    Object& tank = EnemyPrototype("Tank");
    tank.Require<Enemy>().SpawnItemType = 5;
    Object& turret = world.Create("Turret", &tank.transform());
    turret.SetLayer(Layer("Enemy"));
    turret.Add<CircleCollider>().radius = 0.2f;
    Object& bar = world.Create("healthbar", &turret.transform());
    Object& back = world.Create("Back", &bar.transform());
    world.Create("Fill", &back.transform());
    Object& look = world.Create("Look", &turret.transform());
    Sprite& sprite = look.Add<Sprite>();
    auto& part = turret.Add<GunChildEnemy>();
    part.healthbar = bar.transform();
    part.pr_enemy = tank.Require<Enemy>();
    part.percent_BaseHealth = 0.25f;
    part.explosionPoint = turret.transform();
    part.flash.renderers.push_back(sprite);
    baseHealth = 4000;
    Object& live = Pool::Spawn(tank, {0, 2}, 0);
    return *live.transform().child(0).object().Get<GunChildEnemy>();
  }
};

TEST_F(GunChildEnemyTest, TakesItsShareFlashesOnceAndBreaksOnceDroppingTheItemOnce) {
  GunChildEnemy& part = Tank();
  Run(0.05f);  // the parent's start resets the part again
  EXPECT_EQ(part.health, 1000);
  part.DecreaHealth(100);  // the unit has not come in yet
  EXPECT_EQ(part.health, 1000);

  part.insideScreen = true;
  Sprite& sprite = *part.flash.renderers[0];
  part.DecreaHealth(100);
  EXPECT_FALSE(part.transitionColorDone());
  Run(1.f / 60);
  Run(1.f / 60);
  EXPECT_GT(sprite.additive.r, 0.5f);  // at the flash's peak colour
  part.DecreaHealth(100);              // no restart during the flash
  Run(0.3f);
  EXPECT_TRUE(part.transitionColorDone());
  EXPECT_EQ(sprite.additive, Color::Black());
  EXPECT_TRUE(part.healthbar->object().activeSelf());
  EXPECT_FLOAT_EQ(part.healthBar_tranform->localScale().x, 0.8f);

  int breaks = 0;
  part.delegateGunBreak.Add(part, [&](GunChildEnemy& p) {
    EXPECT_EQ(&p, &part);
    ++breaks;
  });
  part.DecreaHealth(800);
  part.DecreaHealth(50);
  EXPECT_EQ(breaks, 1);
  EXPECT_TRUE(part.isBreak);
  EXPECT_FALSE(part.healthbar->object().activeSelf());
  EXPECT_FALSE(part.Get<Collider>()->enabled());
  EXPECT_EQ(Logged(), "Explosion_Medium, gold 0 1 3, gold 1 1 3, item 5, score 23");
  EXPECT_EQ(part.pr_enemy->SpawnItemType, 0);

  // Every part broken: the unit counts as one kill.
  log.clear();
  part.pr_enemy->CheckBreakAllChildGun();
  EXPECT_EQ(Logged(), "kill");
}

}  // namespace
}  // namespace sw
