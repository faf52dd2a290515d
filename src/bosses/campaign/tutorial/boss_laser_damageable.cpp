/*
 * Damages ships in the laser beam on entry and at intervals while they stay, and lets an animation
 * switch the beam off.
 */
#include "bosses/campaign/tutorial/boss_laser_damageable.hpp"

#include "enemies/projectiles/hit_rule.hpp"
#include "platform/engine.hpp"

namespace sw::Boss4::Manager {

SW_COMPONENT(BOSS_LaserDamageable);
SW_ACTION(BOSS_LaserDamageable, DisableParrent);

// Repeats the constructor's value, so a different one loaded before waking does not stand.
void BOSS_LaserDamageable::OnWake() { BulletDamage = kDamage; }

void BOSS_LaserDamageable::DisableParrent() {
  Collider* collider = object().Get<Collider>();
  // The parent is switched off, not this object; without a collider or a parent nothing happens.
  Transform* above = collider ? collider->transform().parent() : nullptr;
  if (above) above->object().SetActive(false);
}

void BOSS_LaserDamageable::OnTriggerEnter(Collider& other) {
  HitShip(TargetRule::Standard, other, transform().position(), BulletDamage);
}

void BOSS_LaserDamageable::OnTriggerStay(Collider& other) {
  if (EveryNthFrame(kEveryFrames)) HitShip(TargetRule::Standard, other, transform().position(), BulletDamage);
}

}  // namespace sw::Boss4::Manager
