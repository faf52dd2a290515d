/*
 * Keeps one damage figure for the whole flight, taken from the ship when the bullet is enabled,
 * while a tween widens the bullet. A hit deals that figure without despawning, so the base class's
 * lifetime routine is what ends the flight.
 */
#include "ships/bullets/addition_bullet.hpp"

#include <cmath>

#include "battle/player/base_main_ship.hpp"
#include "battle/player/player_links.hpp"
#include "platform/content/fields.hpp"
#include "platform/content/registry.hpp"
#include "platform/core/time.hpp"

namespace sw::KZV::MainShip::Mainship7 {

void AdditionBullet::Describe(Fields& f) {
  BulletMainShip::Describe(f);
  f("defScale", defScale)("targetScale", targetScale)("speedScale", speedScale);
}

void AdditionBullet::OnEnable() {
  BulletMainShip::OnEnable();
  ScaleWaveBullet();
  auto* ship = Ship::MainShip::BaseMainShip::instance.get();
  // Halves round to the even number under the default rounding mode: a share of 0.25 of 10 is 2.5
  // and gives 2.
  damagebullet =
      ship ? static_cast<int>(std::nearbyint(percentBaseDamage * static_cast<float>(ship->baseDamageShip))) : 0;
}

void AdditionBullet::ScaleWaveBullet() {
  // A tween left running would fight the reset below over the same scale.
  grow.Kill();
  transform().SetLocalScale(defScale);
  grow = Tween::Scale(transform(), targetScale, speedScale).BySpeed();
}

void AdditionBullet::OnTriggerEnter(Collider& other) {
  if (Time::scale() <= 0 || !other.object().CompareTag("enemy")) return;
  PlayerLinks::Explosion("Explosion_Spark", transform().position());
  PlayerLinks::CountBossEventDamage(isBulletOtherPlayer, damagebullet);
  PlayerLinks::Damage(other.object(), damagebullet);
}

void AdditionBullet::OnDisable() {
  grow.Kill();
  BulletMainShip::OnDisable();
}

SW_COMPONENT(AdditionBullet);

}  // namespace sw::KZV::MainShip::Mainship7
