/*
 * Launches a pooled bullet once and lets physics carry it until a ship or the timer ends the
 * flight. Both endings go through ActionDespawn, so a subclass that overrides it changes both.
 */
#include "enemies/projectiles/base_bullet_enemy.hpp"

#include "battle/enemy/enemy_links.hpp"
#include "enemies/projectiles/hit_rule.hpp"
#include "foundation/state/game_config.hpp"
#include "foundation/state/tags.hpp"

namespace sw {

void BaseBulletEnemy::Describe(Fields& f) {
  DamageBulletEnemy::Describe(f);
  f("speed", speed);
}

void BaseBulletEnemy::OnWake() {
  _rigibody = Get<Body>();
  BulletDamage = GameConfig::DamageBulletEnemy[kDamageIndex];
}

void BaseBulletEnemy::OnEnable() {
  // The direction is read once, here, so the bullet must already be turned when it is enabled.
  if (Body* body = _rigibody.get()) body->SetVelocity(transform().up() * speed);
  StartRoutine(delayDeSpawn(kLifeSeconds));
}

// A timer left over from this flight could otherwise cut short the next one when the bullet is
// reused.
void BaseBulletEnemy::OnDisable() { StopAllRoutines(); }

Routine BaseBulletEnemy::delayDeSpawn(float seconds) {
  co_await Seconds(seconds);
  ActionDespawn();
}

void BaseBulletEnemy::ActionDespawn() {
  if (Body* body = _rigibody.get()) body->SetVelocity({0, 0});
  Pool::Despawn(object());
}

void BaseBulletEnemy::OnTriggerEnter(Collider& other) {
  Vec2 at = transform().position();
  if (!HitShip(TargetRule::Standard, other, at, BulletDamage)) return;
  EnemyLinks::Explosion(Tags::Explosion_Spark, at);
  ActionDespawn();
}

SW_COMPONENT(BaseBulletEnemy);

}  // namespace sw
