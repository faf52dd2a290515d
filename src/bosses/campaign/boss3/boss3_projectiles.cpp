/*
 * Runs two pooled shots that set themselves up in OnEnable and clean up in OnDisable. The electric
 * shot gets one impulse and grows as it flies; the missile steers in a routine until its homing
 * time is spent. Both end through End, reached either when the life time runs out or when they
 * touch the ship, and a touch also deals the damage.
 */
#include "bosses/campaign/boss3/boss3_projectiles.hpp"

#include "battle/recipes/homing.hpp"
#include "enemies/projectiles/hit_rule.hpp"
#include "enemies/projectiles/shot_kit.hpp"
#include "foundation/state/game_config.hpp"
#include "platform/core/if_set.hpp"
#include "platform/engine.hpp"

namespace sw {

SW_COMPONENT(BulletCannon2Boss3);
SW_COMPONENT(BulletCannon3Boss3);

// The electric shot.

void BulletCannon2Boss3::Describe(Fields& f) {
  DamageBulletEnemy::Describe(f);
  f("m_renderer", m_renderer)("m_explosion", m_explosion)("m_trail", m_trail, kOptional)("ElectricEffect",
                                                                                         ElectricEffect, kOptional);
  f("speed", speed)("scaleSpeed", scaleSpeed)("f_lifeTime", f_lifeTime)("scaleValue", scaleValue);
}

void BulletCannon2Boss3::OnWake() {
  m_transform = Ref<Transform>(&transform());
  m_rigid = Ref<Body>(Get<Body>());
  m_collider = Ref<Collider>(Get<Collider>());
}

void BulletCannon2Boss3::OnEnable() {
  // Starts from nothing at each use, since a reused shot still has the size it grew to; OnFrame
  // does the growing.
  transform().SetLocalScale({0, 0});
  BulletDamage = GameConfig::DamageBulletEnemy[kDamageIndex];
  ShowIfSet(m_explosion, false);  // a reused shot starts with its burst hidden
  // The up axis of the rotation alone: a shot that starts at scale 0 still has a heading.
  if (Body* body = m_rigid.get()) body->AddImpulse(Vec2::FromAngle(transform().rotation()) * speed);
  if (ElectricEffect && !ElectricEffect->activeSelf()) ElectricEffect->SetActive(true);
  StartRoutine(LifeTime());
}

void BulletCannon2Boss3::OnFrame() {
  const float s = transform().localScale().x;
  // MoveTowards lands exactly on scaleValue, so growth stops here. With a target of 1 and a
  // scaleSpeed of 2, the shot is full size after half a second.
  if (s >= scaleValue) return;
  const float next = MoveTowards(s, scaleValue, scaleSpeed * Time::delta());
  transform().SetLocalScale({next, next});
}

Routine BulletCannon2Boss3::LifeTime() {
  co_await Seconds(f_lifeTime);
  co_await End();
}

// There is no co_await here, so the electric effect is hidden as soon as End is called; the
// returned routine does the fading.
Routine BulletCannon2Boss3::End() {
  ShowIfSet(ElectricEffect, false);
  return FadeSpriteShot(object(), m_rigid, m_collider, m_renderer, m_explosion, kEndSeconds);
}

void BulletCannon2Boss3::OnTriggerEnter(Collider& other) {
  if (!TouchedShipTag(other) || Time::scale() <= 0) return;
  // Must come before End is started, or it would stop that routine too. It also ends LifeTime,
  // which would otherwise call End a second time.
  StopAllRoutines();
  StartRoutine(End());
  HitShip(TargetRule::Standard, other, transform().position(), BulletDamage);
}

void BulletCannon2Boss3::OnDisable() {
  ReviveSpriteShot(m_rigid.get(), m_collider.get(), m_renderer.get());
  ClearTrail(m_trail.get());
  StopAllRoutines();
}

// The homing missile: child 0 its burst, child 1 its trail.

void BulletCannon3Boss3::Describe(Fields& f) {
  DamageBulletEnemy::Describe(f);
  f("m_renderer", m_renderer)("speed", speed)("rotateSpeed", rotateSpeed);
}

void BulletCannon3Boss3::OnWake() {
  m_rigid = Ref<Body>(Get<Body>());
  m_transform = Ref<Transform>(&transform());
  m_collider = Ref<Collider>(Get<Collider>());
  if (transform().childCount() > 0) m_explosion = Ref<Object>(&transform().child(0).object());
  if (transform().childCount() > 1) trailEnergy = Ref<Object>(&transform().child(1).object());
}

void BulletCannon3Boss3::OnEnable() {
  timeHoming = kHomingSeconds;
  BulletDamage = GameConfig::DamageBulletEnemy[kDamageIndex];
  StartRoutine(LifeTime());
  StartRoutine(Homing());
}

Routine BulletCannon3Boss3::LifeTime() {
  co_await Seconds(kLifeSeconds);
  co_await End();
}

// One step a frame of game time; a paused battle (time scale 0) holds the missile's course.
Routine BulletCannon3Boss3::Homing() {
  for (;;) {
    Body* body = m_rigid.get();
    if (timeHoming <= 0) {
      // Clears the last turn rate, or the missile would go on circling; its velocity is left
      // alone, so it flies straight on.
      if (body) body->SetAngularVelocity(0);
      co_return;
    }
    if (Time::scale() > 0 && body) {
      if (const Transform* ship = PlayerTransform())
        Home(*body, transform(), ship->position(), rotateSpeed, speed);
      else
        body->SetVelocity(transform().up() * speed);
      timeHoming -= Time::delta();
    }
    co_await NextFrame();
  }
}

// End and OnDisable both use this list, so what Vanish works on is what Restore gets back. The
// burst is left out because this class switches it itself: a touch shows it, while a missile that
// runs out of life time ends without it.
VanishParts BulletCannon3Boss3::Parts() {
  return {.self = object(),
          .collider = m_collider,
          .body = m_renderer ? Ref<Object>(&m_renderer->object()) : Ref<Object>(),
          .explosion = {},
          .rigid = m_rigid,
          .trail = trailEnergy};
}

Routine BulletCannon3Boss3::End() { return Vanish(Parts(), kEndSeconds); }

void BulletCannon3Boss3::OnTriggerEnter(Collider& other) {
  if (!TouchedShipTag(other) || Time::scale() <= 0) return;
  // Stops Homing as well as LifeTime, so nothing steers the missile while it vanishes.
  StopAllRoutines();
  ShowIfSet(m_explosion, true);
  ShakeCamera(kShakeSeconds, kShakeMagnitude, kShakePower);
  StartRoutine(End());
  HitShip(TargetRule::Standard, other, transform().position(), BulletDamage);
}

void BulletCannon3Boss3::OnDisable() {
  // The burst isn't in Parts(), so Restore can't hide it; without this line a reused missile would
  // start with its burst showing.
  ShowIfSet(m_explosion, false);
  Restore(Parts());
}

}  // namespace sw
