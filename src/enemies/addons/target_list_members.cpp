/*
 * Enabling enters an object's transform in the target list through the shared enemy links and
 * disabling removes it, so no disabled object stays listed.
 */
#include "enemies/addons/target_list_members.hpp"

#include "battle/enemy/enemy_links.hpp"
#include "enemies/projectiles/hit_rule.hpp"

namespace sw {

namespace {

void AddTarget(Transform& t) {
  // The link may be empty, and then nothing is listed.
  if (auto& add = EnemyLinks::Get().addTarget) add(t);
}
void RemoveTarget(Transform& t) {
  if (auto& remove = EnemyLinks::Get().removeTarget) remove(t);
}

}  // namespace

void AutoAddTolistEnemy::OnEnable() { AddTarget(transform()); }
void AutoAddTolistEnemy::OnDisable() { RemoveTarget(transform()); }

void ShieldEnemy::OnWake() { _animator = Get<Animator>(); }

void ShieldEnemy::OnEnable() { AddTarget(transform()); }
void ShieldEnemy::OnDisable() { RemoveTarget(transform()); }

void ShieldEnemy::OnTriggerEnter(Collider& other) {
  // Starting at time 0 restarts the flash when contacts come close together.
  if (Animator* a = _animator.get()) a->Play("CollisionBullet", 0, 0);
  HitShip(TargetRule::Standard, other, transform().position(), kRamDamage);
}

SW_COMPONENT(AutoAddTolistEnemy);
SW_COMPONENT(ShieldEnemy);

}  // namespace sw
