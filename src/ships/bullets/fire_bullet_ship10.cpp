/*
 * Deals with enemies and enemy bullets by separate routes. Enemies arrive as trigger contacts,
 * which cost the flame its life, while enemy bullets are searched for each frame and leave the
 * flame burning. Both the contact branch and the search pass bullets through PutOut, which decides
 * what may be swept away.
 */
#include "ships/bullets/fire_bullet_ship10.hpp"

#include <array>
#include <cmath>

#include "battle/player/base_main_ship.hpp"
#include "battle/player/player_links.hpp"
#include "foundation/effects/sweep.hpp"
#include "platform/content/fields.hpp"
#include "platform/content/pool.hpp"
#include "platform/content/registry.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/physics.hpp"
#include "ships/bullets/bullet_owner.hpp"

namespace sw {

namespace {
// Further shots in reach are left for later frames.
constexpr size_t kMostShots = 8;  // enemy shots put out by one flame in one frame

// The challenge modes' weapon-locking bullets carry this component; they are never put out by a flame.
bool LocksWeapons(const Object& bullet) {
  // Matched by the registered type name, so renaming that component would let flames sweep its
  // bullets away.
  for (auto& c : bullet.components())
    if (c->typeName() == "BulletLockWeapon") return true;
  return false;
}
}  // namespace

void FireBulletShip10::Describe(Fields& f) {
  f("pecentBaseDamage", pecentBaseDamage)("isClearBullet", isClearBullet)("isBulletOtherPlayer", isBulletOtherPlayer);
}

void FireBulletShip10::OnEnable() {
  auto* ship = KZV::Ship::MainShipOf(isBulletOtherPlayer);
  // Rounds halves to even, so 2.5 becomes 2; without a ship the flame deals 0.
  damage = ship ? static_cast<int>(std::nearbyint(pecentBaseDamage * static_cast<float>(ship->baseDamageShip))) : 0;
}

void FireBulletShip10::OnTriggerEnter(Collider& other) {
  Object& o = other.object();
  if (o.CompareTag("enemy")) {
    PlayerLinks::CountBossEventDamage(isBulletOtherPlayer, damage);
    PlayerLinks::Damage(o, damage);
    Pool::Despawn(object());
  } else if (isClearBullet) {
    PutOut(o);
  }
}

void FireBulletShip10::PutOut(Object& bullet) {
  // The tag and activity tests come first, which spares most objects the walk through their
  // components.
  if (bullet.CompareTag("bullet_enemy") && bullet.activeInHierarchy() && !LocksWeapons(bullet)) SweepAway(bullet);
}

void FireBulletShip10::OnFrame() {
  if (!isClearBullet) return;
  auto* own = Get<CircleCollider>();
  if (!own) return;
  std::array<Collider*, kMostShots> found{};
  // The query takes world units, so the collider's radius is scaled by x: 0.5 at scale 2 searches
  // 1 unit around the flame.
  int n = Physics::OverlapCircle(transform().position(), own->radius * transform().lossyScale().x, found,
                                 Physics::Mask({"EnemyBullet"}));
  for (int i = 0; i < n; ++i)
    if (found[static_cast<size_t>(i)]) PutOut(found[static_cast<size_t>(i)]->object());
}

SW_COMPONENT(FireBulletShip10);

}  // namespace sw
