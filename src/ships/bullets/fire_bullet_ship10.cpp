#include "ships/bullets/fire_bullet_ship10.hpp"

#include <cmath>

#include "battle/player/base_main_ship.hpp"
#include "battle/player/player_links.hpp"
#include "platform/content/fields.hpp"
#include "platform/content/pool.hpp"
#include "platform/content/registry.hpp"
#include "platform/physics/collider.hpp"

namespace sw {

namespace {
// The challenge modes' weapon-locking bullets carry this component; they are never put out by a flame.
bool LocksWeapons(const Object& bullet) {
  for (auto& c : bullet.components())
    if (c->typeName() == "BulletLockWeapon") return true;
  return false;
}
}  // namespace

void FireBulletShip10::Describe(Fields& f) {
  f("pecentBaseDamage", pecentBaseDamage)("isClearBullet", isClearBullet)("isBulletOtherPlayer", isBulletOtherPlayer);
}

void FireBulletShip10::OnEnable() {
  using KZV::Ship::MainShip::BaseMainShip;
  auto* ship = (isBulletOtherPlayer ? BaseMainShip::instanceOtherPlayer : BaseMainShip::instance).get();
  damage = ship ? static_cast<int>(std::nearbyint(pecentBaseDamage * static_cast<float>(ship->baseDamageShip))) : 0;
}

void FireBulletShip10::OnTriggerEnter(Collider& other) {
  Object& o = other.object();
  if (o.CompareTag("enemy")) {
    PlayerLinks::CountBossEventDamage(isBulletOtherPlayer, damage);
    PlayerLinks::Damage(o, damage);
    Pool::Despawn(object());
  } else if (isClearBullet && o.CompareTag("bullet_enemy") && o.activeInHierarchy() && !LocksWeapons(o)) {
    Pool::Despawn(o);
  }
}

SW_COMPONENT(FireBulletShip10);

}  // namespace sw
