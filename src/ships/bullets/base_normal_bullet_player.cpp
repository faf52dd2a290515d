/*
 * Holds two separate bullets that don't use the shared bullet base. The first has two ways to
 * finish, running out of time or striking an enemy, and both lead to EndRoutine, which hands its
 * parts to Vanish. The second fixes its damage when enabled and goes straight back to the pool on
 * a hit.
 */
#include "ships/bullets/base_normal_bullet_player.hpp"

#include "battle/player/base_main_ship.hpp"
#include "battle/player/player_links.hpp"
#include "battle/recipes/shot.hpp"
#include "foundation/data/general_data.hpp"
#include "platform/content/fields.hpp"
#include "platform/content/pool.hpp"
#include "platform/content/registry.hpp"
#include "platform/core/time.hpp"
#include "platform/physics/body.hpp"
#include "platform/physics/collider.hpp"
#include "platform/render/scene/trail_renderer.hpp"
#include "ships/bullets/bullet_owner.hpp"

namespace sw::KZV::Ship::Bullet {

namespace {
constexpr float kShakeSeconds = 0.3f, kShakeMagnitude = 0.3f, kShakePower = 0.2f;
constexpr int kSupportShare = 5;  // the support ship's bullet deals base health / 5
}  // namespace

void BaseNormalBulletPlayer::Describe(Fields& f) {
  f("speed", speed)("time2despawn", time2despawn)("decay", decay)("renderer", renderer, kOptional)(
      "explosion", explosion, kOptional)("m_trail", m_trail, kOptional)("bShakeImpact", bShakeImpact)(
      "isBulletOtherPlayer", isBulletOtherPlayer);
}

void BaseNormalBulletPlayer::OnWake() {
  rigid = Ref<Body>(Get<Body>());
  collider = Ref<Collider>(Get<Collider>());
}

void BaseNormalBulletPlayer::OnEnable() {
  // The pooled object is reused, so the contact flag and the parts that Vanish was handed are set
  // up again before each flight.
  isImpact = false;
  if (renderer) renderer->SetActive(true);
  if (collider) collider->SetEnabled(true);
  // The body is woken before it is given its velocity.
  if (rigid) rigid->WakeUp();
  FlyStraight(rigid, transform().up() * speed);
  // Without a contact, EndRoutine follows once time2despawn seconds have passed.
  StartRoutine(LiveThen(*this, time2despawn, &BaseNormalBulletPlayer::EndRoutine));
}

void BaseNormalBulletPlayer::OnDisable() {
  if (explosion) explosion->SetActive(false);
  // Old trail points would otherwise show up again at the next launch.
  if (m_trail) m_trail->Clear();
  StopAllRoutines();
}

void BaseNormalBulletPlayer::OnTriggerEnter(Collider& other) {
  // The bullet stays active while its impact shows, so further contacts in that time must not deal
  // damage again.
  if (isImpact || Time::scale() <= 0) return;
  isImpact = true;
  if (!other.object().CompareTag("enemy")) return;
  auto* ship = MainShipOf(isBulletOtherPlayer);
  int damage = ship ? ship->damage1Bullet : 0;
  PlayerLinks::CountBossEventDamage(isBulletOtherPlayer, damage);
  PlayerLinks::Damage(other.object(), damage);
  if (bShakeImpact) PlayerLinks::Shake(kShakeSeconds, kShakeMagnitude, kShakePower);
  // Drops the pending lifetime routine, which would otherwise start EndRoutine a second time
  // during the impact.
  StopAllRoutines();
  StartRoutine(EndRoutine());
}

Routine BaseNormalBulletPlayer::EndRoutine() {
  return Vanish({.self = object(), .collider = collider, .body = renderer, .explosion = explosion, .rigid = rigid},
                decay);
}

void BulletSpShip::Describe(Fields& f) { f("speed", speed); }

void BulletSpShip::OnWake() { rigibody = Ref<Body>(Get<Body>()); }

void BulletSpShip::OnEnable() {
  // Read at each launch, so it follows the current base health; the fraction is dropped, so 503
  // gives 100.
  damage = GeneralData::BaseHealthEnemy / kSupportShare;
  FlyStraight(rigibody, transform().up() * speed);
}

void BulletSpShip::OnTriggerEnter(Collider& other) {
  if (Time::scale() <= 0 || !other.object().CompareTag("enemy")) return;
  PlayerLinks::Explosion("Explosion_Spark", transform().position());
  PlayerLinks::Damage(other.object(), damage);
  Pool::Despawn(object());
}

SW_COMPONENT(BaseNormalBulletPlayer);
SW_COMPONENT(BulletSpShip);

}  // namespace sw::KZV::Ship::Bullet
