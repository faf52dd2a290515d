/*
 * Steers a pooled bullet for a limited time while a second coroutine counts down its whole life.
 * Both start on enabling, and either a ship contact or the end of the life leads to the same
 * vanishing sequence. That sequence works on the set of parts put together by Parts, and disabling
 * hands the same set to Restore, ready for reuse.
 */
#include "enemies/projectiles/bullet_supper_small_enemy3.hpp"

#include "battle/recipes/aim.hpp"
#include "battle/recipes/homing.hpp"
#include "foundation/state/game_config.hpp"

namespace sw {

void BulletSupperSmallEnemy3::Describe(Fields& f) {
  DamageBulletEnemy::Describe(f);
  f("speed", speed)("timeHoming", timeHoming)("rotateSpeed", rotateSpeed);
}

void BulletSupperSmallEnemy3::OnWake() {
  m_transform = transform();
  Transform& t = transform();
  // All three children are needed; with fewer, none of the three references is set.
  if (t.childCount() > 2) {
    m_explosion = t.child(0).object();
    trailEnergy = t.child(1).object();
    m_renderer = t.child(2).object();
  }
  m_collider = Get<Collider>();
  m_rigid = Get<Body>();
}

VanishParts BulletSupperSmallEnemy3::Parts() const {
  return {.self = object(),
          .collider = m_collider,
          .body = m_renderer,
          .explosion = m_explosion,
          .rigid = m_rigid,
          .trail = trailEnergy};
}

void BulletSupperSmallEnemy3::OnEnable() {
  timeHoming = kHomingSeconds;
  BulletDamage = GameConfig::DamageBulletEnemy[kDamageIndex];
  StartRoutine(LifeTime(kLifeSeconds));
  StartRoutine(Homing());
}

void BulletSupperSmallEnemy3::OnDisable() { Restore(Parts()); }

Routine BulletSupperSmallEnemy3::Homing() {
  Body* body = m_rigid.get();
  while (timeHoming > 0 && body) {
    const Transform* ship = PlayerShip();
    if (!ship) break;  // no ship: the homing ends as if its time had run out
    if (Time::scale() > 0) Home(*body, transform(), ship->position(), rotateSpeed, speed);
    timeHoming -= Time::delta();
    co_await NextFrame();
  }
  // Without this the bullet would keep the last turn rate and circle on.
  if (body) body->SetAngularVelocity(0);
}

Routine BulletSupperSmallEnemy3::LifeTime(float seconds) {
  co_await Seconds(seconds);
  co_await Vanish(Parts(), kVanishSeconds);
}

void BulletSupperSmallEnemy3::OnTriggerEnter(Collider& other) {
  Vec2 at = transform().position();
  if (!HitTarget(TargetRule::Standard, other, at) || Time::scale() <= 0) return;
  // The order matters: stopping first ends the homing and the life timer, which would otherwise
  // start a second vanish, while stopping after the next line would end the new vanish too. The
  // damage comes last, once the bullet is already on its way out.
  StopAllRoutines();
  StartRoutine(Vanish(Parts(), kVanishSeconds));
  HitShip(TargetRule::Standard, other, at, BulletDamage);
}

SW_COMPONENT(BulletSupperSmallEnemy3);

}  // namespace sw
