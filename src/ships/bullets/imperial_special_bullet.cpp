/*
 * Takes one bullet from being switched on to being despawned. Enabling starts two routines side by
 * side: one holds the bullet still and then launches it, the other ends its life after a fixed
 * time. An enemy contact deals the damage and starts the despawn. Disabling stops whatever still
 * runs and hides the effects, so the object can be enabled afresh.
 */
#include "ships/bullets/imperial_special_bullet.hpp"

#include "battle/player/base_main_ship.hpp"
#include "battle/player/player_links.hpp"
#include "battle/recipes/shot.hpp"
#include "platform/content/fields.hpp"
#include "platform/content/pool.hpp"
#include "platform/content/registry.hpp"
#include "platform/core/time.hpp"
#include "platform/physics/body.hpp"
#include "platform/physics/collider.hpp"
#include "ships/bullets/bullet_owner.hpp"
#include "ships/main/imperial_weapon_controller.hpp"

namespace sw::KZV::Api::MainShip::Bullet {

void ImperialSpecialBullet::Describe(Fields& f) {
  f("m_renderer", m_renderer, kOptional)("m_muzzle", m_muzzle, kOptional)("m_explosion", m_explosion, kOptional)(
      "speed", speed)("decayDeSpawn", decayDeSpawn)("time2despawn", time2despawn)("isBulletOtherPlayer",
                                                                                  isBulletOtherPlayer);
}

void ImperialSpecialBullet::OnWake() {
  m_transform = Ref<Transform>(transform());
  m_collider = Ref<Collider>(Get<Collider>());
  m_rigid = Ref<Body>(Get<Body>());
}

void ImperialSpecialBullet::OnEnable() {
  isImpact = false;
  StartRoutine(OnSpawn(Ship::MainShip::ImperialWeaponController::delayForce));
  // The lifetime counts from here, not from the launch: with time2despawn at 3 and a start delay
  // of 1, two seconds of flight remain.
  StartRoutine(LifeTime());
}

Routine ImperialSpecialBullet::OnSpawn(float delay) {
  // With the collider off, a waiting bullet can't touch an enemy before it is launched.
  if (m_collider) m_collider->SetEnabled(false);
  if (m_renderer) m_renderer->SetActive(true);
  if (m_rigid) m_rigid->SetVelocity({});
  co_await Seconds(delay);
  if (m_muzzle) m_muzzle->SetActive(true);
  if (m_collider) m_collider->SetEnabled(true);
  if (m_rigid) {
    m_rigid->WakeUp();
    // The up axis is read after the wait, so a turn made during the delay still steers the launch.
    m_rigid->SetVelocity(transform().up() * speed);
  }
}

Routine ImperialSpecialBullet::LifeTime() { return DespawnAfter(*this, time2despawn); }

int ImperialSpecialBullet::getDamageBullet() {
  auto* ship = KZV::Ship::MainShipOf(isBulletOtherPlayer);
  return ship ? 2 * ship->baseDamageShip : 0;
}

void ImperialSpecialBullet::OnTriggerEnter(Collider& other) {
  // While time stands still a contact is ignored without setting isImpact, so it doesn't use up
  // the hit.
  if (isImpact || Time::scale() <= 0) return;
  isImpact = true;
  if (!other.object().CompareTag("enemy")) return;
  int damage = getDamageBullet();
  PlayerLinks::CountBossEventDamage(isBulletOtherPlayer, damage);
  PlayerLinks::Damage(other.object(), damage);
  PlayerLinks::Shake(kShakeSeconds, kShakeMagnitude, kShakePower);
  StartRoutine(OnDespawn());
}

Routine ImperialSpecialBullet::OnDespawn() {
  return Vanish(
      {.self = object(), .collider = m_collider, .body = m_renderer, .explosion = m_explosion, .rigid = m_rigid},
      decayDeSpawn);
}

void ImperialSpecialBullet::OnDisable() {
  StopAllRoutines();
  if (m_muzzle) m_muzzle->SetActive(false);
  if (m_explosion) m_explosion->SetActive(false);
}

SW_COMPONENT(ImperialSpecialBullet);

}  // namespace sw::KZV::Api::MainShip::Bullet
