/*
 * Flies boss 1's two pooled shots and ends them by time, by speed or on a hit. Both are set going
 * in OnEnable, so a shot taken from the pool again starts afresh. The wing bullet's first child
 * carries no motion: its angle is where the gun leaves the direction of the later burst.
 */
#include "bosses/campaign/boss1/boss1_projectiles.hpp"

#include "battle/recipes/shot.hpp"
#include "enemies/projectiles/hit_rule.hpp"
#include "enemies/projectiles/shot_kit.hpp"
#include "foundation/state/game_config.hpp"
#include "foundation/state/tags.hpp"
#include "platform/engine.hpp"

namespace sw {

SW_COMPONENT(BombBoss);
SW_COMPONENT(BulletGunWing);

void BombBoss::Describe(Fields& f) {
  DamageBulletEnemy::Describe(f);
  f("ExplosionBombBoss", ExplosionBombBoss)("DamageBomb", DamageBomb);
}

void BombBoss::OnWake() { _rigibody = Ref<Body>(Get<Body>()); }
void BombBoss::OnStart() { BulletDamage = DamageBomb; }

void BombBoss::OnEnable() {
  // The bomb ends after 3 seconds, 3 units further down, unless it hits the ship first.
  StartRoutine(DespawnAfter(*this, kLifeSeconds));
  FlyStraight(_rigibody, {0, -kFallSpeed});
}

void BombBoss::OnTriggerEnter(Collider& other) {
  if (HitShip(TargetRule::Standard, other, transform().position(), BulletDamage)) ExpireWith(*this, ExplosionBombBoss);
}

void BulletGunWing::Describe(Fields& f) {
  DamageBulletEnemy::Describe(f);
  f("miniBullet", miniBullet)("maxSpeed", maxSpeed)("minSpeed", minSpeed)("deltaSpeed", deltaSpeed)("_trail", _trail,
                                                                                                    kOptional);
}

void BulletGunWing::OnWake() {
  BulletDamage = kCreatedDamage;
  _rigibody = Ref<Body>(Get<Body>());
}

void BulletGunWing::OnEnable() {
  BulletDamage = GameConfig::DamageBulletEnemy[kDamageIndex];
  currentSpeed = maxSpeed;
  StartRoutine(SlowDown());
}

// One step a frame of game time; a paused battle (time scale 0) holds the bullet where it is.
Routine BulletGunWing::SlowDown() {
  for (;;) {
    if (Time::scale() > 0) {
      // Tested before the speed is lowered, so the bullet flies one frame at or below minSpeed.
      // From 4 down to 0.3 in steps of 0.1 takes about 37 frames; deltaSpeed must be above zero
      // for the burst to come.
      if (currentSpeed <= minSpeed) {
        SpawnMiniBullet(kBurst);
        Pool::Despawn(object());
        co_return;
      }
      currentSpeed -= deltaSpeed;
      if (Body* body = _rigibody.get()) body->SetVelocity(Vec2::FromAngle(transform().rotation()) * currentSpeed);
    }
    co_await NextFrame();
  }
}

// Spreads n bullets evenly round the circle: four with a base of 11 leave at 11, 101, 191 and 281
// degrees.
void BulletGunWing::SpawnMiniBullet(int n) {
  const float base = transform().childCount() > 0 ? transform().child(0).rotation() : 0;
  for (int i = 0; i < n; ++i)
    Pool::Spawn(miniBullet, transform().position(), static_cast<float>(i) * 360.f / static_cast<float>(n) + base);
}

void BulletGunWing::OnTriggerEnter(Collider& other) { BurstOnHit(*this, other, Tags::Explosion_Spark, BulletDamage); }

void BulletGunWing::OnDisable() {
  // Levels the child so the next use from the pool does not inherit this burst angle.
  if (transform().childCount() > 0) transform().child(0).SetRotation(0);
  ClearTrail(_trail.get());
  StopAllRoutines();
  Tween::Kill(transform());
}

}  // namespace sw
