/*
 * Flies a shell in a straight line while it spins and grows, then ends it by time or by a hit.
 * Both ends go through DisableObject, which shows the burst with the shell hidden and at rest
 * before the object returns to the pool; OnEnable switches back on what that turned off.
 */
#include "enemies/ground/bullet_bunker2.hpp"

#include "enemies/projectiles/hit_rule.hpp"
#include "foundation/state/game_config.hpp"
#include "platform/render/scene/sprite.hpp"

namespace sw {

void BulletBunker2::Describe(Fields& f) {
  DamageBulletEnemy::Describe(f);
  f("speed", speed)("scaleSpeed", scaleSpeed);
}

void BulletBunker2::OnWake() {
  m_transform = transform();
  m_rigid = Get<Body>();
  m_renderer = Get<Sprite>();
  m_collider = Get<Collider>();
  if (transform().childCount() > 0) m_eplosion = transform().child(0).object();
}

void BulletBunker2::OnEnable() {
  BulletDamage = GameConfig::DamageBulletEnemy[kDamageIndex];
  if (m_renderer) m_renderer->SetEnabled(true);
  if (m_collider) m_collider->SetEnabled(true);
  if (Body* body = m_rigid.get()) {
    body->WakeUp();
    // The heading is read once, here, so the spin added in OnFrame does not bend the flight.
    body->SetVelocity(transform().up() * speed);
  }
  rotateSpeed = Random::Range(-kSpin, kSpin);
  // Growth starts from nothing on each use; at the default scaleSpeed of 3 the shell is full size
  // after a third of a second.
  transform().SetLocalScale({0, 0});
  StartRoutine(Life());
}

void BulletBunker2::OnFrame() {
  transform().SetRotation(transform().rotation() + rotateSpeed * Time::scale());
  float grown = std::min(1.f, transform().localScale().x + scaleSpeed * Time::delta());
  transform().SetLocalScale({grown, grown});
}

void BulletBunker2::OnDisable() {
  StopAllRoutines();
  if (m_eplosion) m_eplosion->SetActive(false);
}

Routine BulletBunker2::Life() {
  co_await Seconds(kLifeSeconds);
  co_await DisableObject();
}

Routine BulletBunker2::DisableObject() {
  if (m_eplosion) m_eplosion->SetActive(true);
  if (m_renderer) m_renderer->SetEnabled(false);
  if (m_collider) m_collider->SetEnabled(false);
  if (Body* body = m_rigid.get()) {
    body->SetVelocity({0, 0});
    body->Sleep();
  }
  co_await Seconds(kVanishSeconds);
  Pool::Despawn(object());
}

void BulletBunker2::OnTriggerEnter(Collider& other) {
  Vec2 at = transform().position();
  if (!HitTarget(TargetRule::Standard, other, at)) return;
  // Life must stop before the burst starts, or its timer could run a second DisableObject.
  StopAllRoutines();
  StartRoutine(DisableObject());
  HitShip(TargetRule::Standard, other, at, BulletDamage);
}

SW_COMPONENT(BulletBunker2);

}  // namespace sw
