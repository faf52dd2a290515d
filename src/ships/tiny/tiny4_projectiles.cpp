/*
 * Launches two kinds of pooled projectile and applies the blast damage at their point of contact.
 * A projectile takes its velocity when it is enabled, and a touch on something tagged "enemy" puts
 * its explosion in its place and sends it back to the pool. The projectiles deal no damage here:
 * the damage component works out its amount from the firing ship on each enable and applies it at
 * once.
 */
#include "ships/tiny/tiny4_projectiles.hpp"

#include "battle/player/base_tiny_ship.hpp"
#include "battle/player/player_links.hpp"
#include "foundation/effects/sweep.hpp"
#include "platform/content/fields.hpp"
#include "platform/content/pool.hpp"
#include "platform/content/registry.hpp"
#include "platform/core/random.hpp"
#include "platform/physics/body.hpp"
#include "platform/physics/collider.hpp"
#include "platform/render/scene/trail_renderer.hpp"
#include "ships/bombs/area_blast.hpp"
#include "ships/bullets/bullet_owner.hpp"

namespace sw {

namespace {
constexpr float kStraightSpeed = 6;                 // units a second
constexpr int kMinZigSpeed = 6, kZigSpeedEnd = 13;  // whole units a second, the end excluded
constexpr int kTurns = 5;

// Bursts at the contact: the explosion (which carries the blast) and the projectile's return to the pool.
void Burst(Component& projectile, const Template& explosion) {
  if (explosion) Pool::Spawn(explosion, projectile.transform().position(), 0);
  Pool::Despawn(projectile.object());
}
}  // namespace

void Projectile_TinyShip_4::Describe(Fields& f) { f("m_rigid", m_rigid, kOptional)("explosion", explosion); }

void Projectile_TinyShip_4::OnEnable() {
  // The lookup runs only while the reference is empty, so a body set in the content is kept and
  // later enables reuse the one found.
  if (!m_rigid) m_rigid = Ref<Body>(Get<Body>());
  if (m_rigid) m_rigid->SetVelocity(transform().up() * kStraightSpeed);
}

void Projectile_TinyShip_4::OnTriggerEnter(Collider& other) {
  if (other.object().CompareTag("enemy")) Burst(*this, explosion);
}

void Projectile_Electric_Tiny_4::Describe(Fields& f) {
  f("m_rigid", m_rigid, kOptional)("m_trail", m_trail, kOptional)("timeDespawn", timeDespawn)("explosion", explosion);
}

void Projectile_Electric_Tiny_4::OnEnable() {
  if (!m_rigid) m_rigid = Ref<Body>(Get<Body>());
  StartRoutine(Life());
  StartRoutine(Zigzag());
}

void Projectile_Electric_Tiny_4::OnDisable() {
  // The object is used again from the pool, so old trail points must not show up at its next
  // launch.
  if (m_trail) m_trail->Clear();
  StopAllRoutines();
}

Routine Projectile_Electric_Tiny_4::Life() {
  co_await Seconds(timeDespawn);
  Pool::Despawn(object());
}

Routine Projectile_Electric_Tiny_4::Zigzag() {
  for (;;) {
    // The heading is set before the velocity, because `up()` on the next line reads it. The speed
    // drawn there is 6 to 12.
    transform().SetRotation(static_cast<float>(Random::Range(0, 360)));
    if (m_rigid) m_rigid->SetVelocity(transform().up() * static_cast<float>(Random::Range(kMinZigSpeed, kZigSpeedEnd)));
    // With `timeDespawn` at 1 a leg lasts 0.2 s. The loop has no end of its own; OnDisable stops
    // it.
    co_await Seconds(timeDespawn / kTurns);
  }
}

void Projectile_Electric_Tiny_4::OnTriggerEnter(Collider& other) {
  if (other.object().CompareTag("enemy")) Burst(*this, explosion);
}

void Damage_Projectile_Tiny_4::Describe(Fields& f) { f("radius", radius)("isBulletOtherPlayer", isBulletOtherPlayer); }

void Damage_Projectile_Tiny_4::OnEnable() {
  using KZV::Ship::TinyShip::BaseTinyShip;
  auto* ship = KZV::Ship::TinyShipOf(isBulletOtherPlayer);
  // Must be set before impactBomb, whose callback reads it. The division drops the remainder: a
  // base of 100 gives 33, and no ship gives 0.
  damagebullet = ship ? ship->baseDamageShip / kDivisor : 0;
  impactBomb();
}

void Damage_Projectile_Tiny_4::impactBomb() {
  amount = AreaBlast(transform().position(), radius, _results, [this](Collider& c) {
    Object& o = c.object();
    if (o.CompareTag("enemy")) {
      PlayerLinks::CountBossEventDamage(isBulletOtherPlayer, damagebullet);
      PlayerLinks::Damage(o, damagebullet);
    } else if (o.CompareTag("bullet_enemy")) {
      SweepAway(o);
    }
    return true;
  });
}

SW_COMPONENT(Projectile_TinyShip_4);
SW_COMPONENT(Projectile_Electric_Tiny_4);
SW_COMPONENT(Damage_Projectile_Tiny_4);

}  // namespace sw
