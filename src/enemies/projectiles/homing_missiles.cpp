#include "enemies/projectiles/homing_missiles.hpp"

#include "enemies/projectiles/shot_kit.hpp"
#include "enemies/projectiles/shot_recipe.hpp"
#include "foundation/state/game_config.hpp"

namespace sw {

// What the steering missiles share.

void SteeringMissile::OnWake() {
  m_transform = transform();
  m_collider = Get<Collider>();
  m_rigid = Get<Body>();
}

// The parts that a missile's vanish turns off: its explosion is shown by the hit alone, never at the end of life.
VanishParts SteeringMissile::Parts() const {
  return {.self = object(), .collider = m_collider, .body = m_renderer, .explosion = {}, .rigid = m_rigid, .trail = {}};
}

Routine SteeringMissile::LifeTime(float seconds) { return LiveThen(*this, seconds, &SteeringMissile::disable); }

void SteeringMissile::OnTriggerEnter(Collider& other) {
  if (!BeginStrike(*this, other, m_explosion.get())) return;
  StartRoutine(disable());
  ShakeCamera(shakeSeconds_, shakeMagnitude_, shakePower_);
  HitShip(TargetRule::Standard, other, transform().position(), BulletDamage);
}

void SteeringMissile::OnDisable() {
  StopAllRoutines();
  RestoreMissile(Parts(), m_explosion.get(), m_trail.get());
}

namespace {

// The player's ship becomes the target of a missile whose template names none; it then stays for later flights.
void TargetPlayerWhenUnset(Ref<Transform>& target) {
  if (target) return;
  if (Transform* ship = PlayerTransform()) target = *ship;
}

}  // namespace

// The homing missile.

void BaseHomingMissile::Describe(Fields& f) {
  DamageBulletEnemy::Describe(f);
  f("m_explosion", m_explosion)("m_renderer", m_renderer)("m_trail", m_trail, kOptional);
  f("m_Target", m_Target, kOptional)("baseTimeHoming", baseTimeHoming)("speed", speed)("homingPower", homingPower);
  f("decay", decay)("damage", damage)("lifeTime", lifeTime)("audioEffect", audioEffect, kOptional);
}

void BaseHomingMissile::OnEnable() {
  timeHoming = baseTimeHoming;
  BulletDamage = damage;
  TargetPlayerWhenUnset(m_Target);
  StartRoutine(LifeTime(lifeTime));
  StartRoutine(Homing());
  PlayIfSet(audioEffect.get());
}

Routine BaseHomingMissile::Homing() {
  Body* body = m_rigid.get();
  while (timeHoming > 0 && body) {
    Transform* target = m_Target.get();
    if (!target) break;  // no target: the homing ends as if its time had run out
    SteerTail(*body, transform(), target->position(), homingPower, speed);
    timeHoming -= Time::delta();
    co_await NextFrame();
  }
  if (body) body->SetAngularVelocity(0);
}

// The missile that speeds up while it homes.

void BaseProjectileAddForce::Describe(Fields& f) {
  DamageBulletEnemy::Describe(f);
  f("m_explosion", m_explosion)("m_renderer", m_renderer)("m_trail", m_trail, kOptional);
  f("m_Target", m_Target, kOptional)("baseTimeHoming", baseTimeHoming)("speed", speed)("deltaSpeed", deltaSpeed);
  f("homingPower", homingPower)("damage", damage)("lifeTime", lifeTime)("decay", decay);
  f("audioEffect", audioEffect, kOptional);
}

void BaseProjectileAddForce::OnEnable() {
  timeHoming = baseTimeHoming;
  BulletDamage = damage;
  speedMove = speed;
  TargetPlayerWhenUnset(m_Target);
  StartRoutine(LifeTime(lifeTime));
  StartRoutine(Homing());
  PlayIfSet(audioEffect.get());
}

Routine BaseProjectileAddForce::Homing() {
  Body* body = m_rigid.get();
  while (timeHoming > 0 && body) {
    Transform* target = m_Target.get();
    if (!target) break;
    SteerTail(*body, transform(), target->position(), homingPower, speedMove);
    speedMove += deltaSpeed * Time::scale();  // a frame's growth, not a second's
    body->SetVelocity(transform().up() * -speedMove);
    timeHoming -= Time::delta();
    co_await NextFrame();
  }
  if (body) body->SetAngularVelocity(0);
}

// The swerving missile.

void BaseRandomMissile::Describe(Fields& f) {
  DamageBulletEnemy::Describe(f);
  f("m_explosion", m_explosion)("m_renderer", m_renderer)("m_trail", m_trail, kOptional);
  f("baseChangeDirection", baseChangeDirection)("speed", speed)("decay", decay)("homingPower", homingPower);
  f("lifeTime", lifeTime)("audioEffect", audioEffect, kOptional);
}

void BaseRandomMissile::OnEnable() {
  timeChangeDirection = Random::Range(kMinChangeSeconds, baseChangeDirection);
  ClearTrail(m_trail.get());
  BulletDamage = GameConfig::DamageBulletEnemy[kDamageIndex];
  StartRoutine(LifeTime(lifeTime));
  StartRoutine(ChangeDirection());
  PlayIfSet(audioEffect.get());
}

Routine BaseRandomMissile::ChangeDirection() {
  Body* body = m_rigid.get();
  float turn = Random::Range(-kMaxTurnShare, kMaxTurnShare);  // one way and one rate for the whole flight
  while (timeChangeDirection > 0 && body) {
    body->SetAngularVelocity(turn * homingPower);
    body->SetVelocity(transform().up() * -speed);
    timeChangeDirection -= Time::delta();
    co_await NextFrame();
  }
  if (body) body->SetAngularVelocity(0);
}

void BaseRandomMissile::OnDisable() {
  StopAllRoutines();
  RestoreMissile(Parts(), m_explosion.get(), nullptr);
}

SW_COMPONENT(BaseHomingMissile);
SW_COMPONENT(BaseProjectileAddForce);
SW_COMPONENT(BaseRandomMissile);

}  // namespace sw
