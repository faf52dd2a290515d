/*
 * Runs a bullet from launch to return: waking finds the body, enabling settles speed and lifetime
 * and starts both the flight and a timed despawn, and touching an enemy ends it early through Hit.
 * Hit leaves the damage, and the impact when no effect is passed, to virtual methods of the
 * derived class. A subclass that overrides OnEnable must call this one, or neither movement nor
 * lifetime starts.
 */
#include "ships/bullets/base_bullet_ship.hpp"

#include "battle/player/base_main_ship.hpp"
#include "battle/player/base_tiny_ship.hpp"
#include "battle/player/player_links.hpp"
#include "battle/recipes/shot.hpp"
#include "platform/content/fields.hpp"
#include "platform/content/pool.hpp"
#include "platform/content/registry.hpp"
#include "platform/core/random.hpp"
#include "platform/core/time.hpp"
#include "platform/physics/body.hpp"
#include "platform/physics/collider.hpp"
#include "ships/bullets/bullet_owner.hpp"

namespace sw::KZV::Ship::Bullet {

void BaseBulletShip::Describe(Fields& f) {
  f("rigidbody2d", rigidbody2d, kOptional)("speedType", speedType)("speed", speed)("minSpeed", minSpeed)(
      "maxSpeed", maxSpeed)("lifeTimeType", lifeTimeType)("lifeTime", lifeTime)("minLifeTime", minLifeTime)(
      "maxLifeTime", maxLifeTime)("isBulletOtherPlayer", isBulletOtherPlayer);
}

void BaseBulletShip::getAllComponent() {
  // A body already set through the fields is kept; the lookup only fills a gap.
  if (!rigidbody2d) rigidbody2d = Ref<Body>(Get<Body>());
}

void BaseBulletShip::OnEnable() {
  // The draws overwrite speed and lifetime on every launch, and must come before the two calls
  // below that use them.
  if (speedType == ParamType::Random) speed = Random::Range(minSpeed, maxSpeed);
  if (lifeTimeType == ParamType::Random) lifeTime = Random::Range(minLifeTime, maxLifeTime);
  startMove();
  StartRoutine(ieLifeTime(lifeTime));
}

void BaseBulletShip::startMove() { FlyStraight(rigidbody2d, transform().up() * speed); }

Routine BaseBulletShip::ieLifeTime(float seconds) { return DespawnAfter(*this, seconds); }

void BaseBulletShip::SpawnExplosionEffect() { PlayerLinks::Explosion("Explosion_Spark", transform().position()); }

void BaseBulletShip::Hit(Object& target, const Template& effect) {
  if (Time::scale() <= 0) return;  // nothing is hit while the fight stands still
  int damage = getDamageBullet();
  PlayerLinks::CountBossEventDamage(isBulletOtherPlayer, damage);
  if (effect)
    Pool::Spawn(effect, transform().position(), 0);
  else
    SpawnExplosionEffect();
  PlayerLinks::Damage(target, damage);
  // Comes last because the impact above is placed at the bullet's own position.
  Pool::Despawn(object());
}

void BaseBulletShip::OnTriggerEnter(Collider& other) {
  // The empty template sends Hit to SpawnExplosionEffect, which the tiny-ship bullet overrides.
  if (other.object().CompareTag("enemy")) Hit(other.object(), Template());
}

void BulletMainShip::Describe(Fields& f) {
  BaseBulletShip::Describe(f);
  f("percentBaseDamage", percentBaseDamage)("effectExplosion", effectExplosion, kOptional);
}

int BulletMainShip::getDamageBullet() {
  MainShip::BaseMainShip* ship = MainShipOf(isBulletOtherPlayer);
  if (!ship) return 0;
  // A share above zero takes precedence over the per-bullet damage: 0.25 of a base of 200 deals
  // 50. With a share of 0 the ship's damage1Bullet is used as it is.
  if (percentBaseDamage > 0) return RoundToInt(percentBaseDamage * static_cast<float>(ship->baseDamageShip));
  return ship->damage1Bullet;
}

void BulletMainShip::OnTriggerEnter(Collider& other) {
  if (other.object().CompareTag("enemy")) Hit(other.object(), effectExplosion);
}

void BaseBulletTinyShip::Describe(Fields& f) {
  BaseBulletShip::Describe(f);
  f("explosionEffectPrefab", explosionEffectPrefab, kOptional);
}

int BaseBulletTinyShip::getDamageBullet() {
  TinyShip::BaseTinyShip* ship = TinyShipOf(isBulletOtherPlayer);
  return ship ? ship->damage1Bullet : 0;
}

void BaseBulletTinyShip::SpawnExplosionEffect() {
  if (explosionEffectPrefab)
    Pool::Spawn(explosionEffectPrefab, transform().position(), 0);
  else
    BaseBulletShip::SpawnExplosionEffect();
}

SW_COMPONENT(BulletMainShip);

}  // namespace sw::KZV::Ship::Bullet
