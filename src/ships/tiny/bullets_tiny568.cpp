/*
 * Gives three tiny-ship bullets their own answer to a contact. The first adds sweeping enemy
 * bullets to the base behaviour, while the other two replace the base handler with Strike, so they
 * stay in play and can hit again.
 */
#include "ships/tiny/bullets_tiny568.hpp"

#include "battle/player/player_links.hpp"
#include "foundation/effects/sweep.hpp"
#include "platform/content/fields.hpp"
#include "platform/content/pool.hpp"
#include "platform/content/registry.hpp"
#include "platform/core/random.hpp"
#include "platform/core/time.hpp"
#include "platform/physics/collider.hpp"
#include "platform/render/scene/trail_renderer.hpp"

namespace sw::KZV::Ship::Bullet {

void BulletTinyship5::Describe(Fields& f) {
  BaseBulletTinyShip::Describe(f);
  f("isClearBullet", isClearBullet);
}

void BulletTinyship5::OnTriggerEnter(Collider& other) {
  BaseBulletTinyShip::OnTriggerEnter(other);
  if (isClearBullet && other.object().CompareTag("bullet_enemy")) SweepAway(other.object());
}

void PiercingTinyBullet::Strike(Object& enemy) {
  if (Time::scale() <= 0) return;  // nothing is hit while the fight stands still
  // Read at the moment of the hit, so the same amount goes to the boss-event count and to the
  // enemy.
  int damage = getDamageBullet();
  PlayerLinks::CountBossEventDamage(isBulletOtherPlayer, damage);
  SpawnExplosionEffect();
  PlayerLinks::Damage(enemy, damage);
}

void BulletTinyship6::OnTriggerEnter(Collider& other) {
  if (other.object().CompareTag("enemy")) Strike(other.object());
}

void BulletTinyship8::Describe(Fields& f) {
  PiercingTinyBullet::Describe(f);
  f("trail", trail, kOptional);
}

void BulletTinyship8::OnTriggerEnter(Collider& other) {
  if (!other.object().CompareTag("enemy")) return;
  // The bounce takes a random whole-degree heading, and startMove must follow it to set off again
  // from the new rotation. It happens even when Strike returns early.
  transform().SetRotation(static_cast<float>(Random::Range(0, 360)));
  startMove();
  Strike(other.object());
}

void BulletTinyship8::OnDisable() {
  StopAllRoutines();
  if (trail) trail->Clear();
}

SW_COMPONENT(BulletTinyship5);
SW_COMPONENT(BulletTinyship6);
SW_COMPONENT(BulletTinyship8);

}  // namespace sw::KZV::Ship::Bullet
