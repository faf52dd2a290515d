/*
 * Flies a pooled homing bullet through three stages: a push, a steered flight and a fade. OnEnable
 * restores what the last fade switched off, picks a target and starts AddForce, which owns the
 * flight until it hands over to Disable. A hit stops that routine and starts the same fade early.
 * Disable returns the object to the pool.
 */
#include "ships/tiny/bullet_tiny2.hpp"

#include "battle/player/base_main_ship.hpp"
#include "battle/player/base_tiny_ship.hpp"
#include "battle/player/player_links.hpp"
#include "platform/content/fields.hpp"
#include "platform/content/pool.hpp"
#include "platform/content/registry.hpp"
#include "platform/core/random.hpp"
#include "platform/core/time.hpp"
#include "platform/physics/body.hpp"
#include "platform/physics/collider.hpp"
#include "platform/render/scene/sprite.hpp"
#include "platform/render/scene/trail_renderer.hpp"
#include "ships/bullets/bullet_owner.hpp"
#include "ships/bullets/homing_flight.hpp"

namespace sw::KZV::Ship::Bullet {

namespace {
constexpr float kEnabledGain = 3000, kEnabledSpeed = 10;
constexpr float kPush = 3, kPushSeconds = 0.3f;  // impulse along the nose, and how long it carries alone
constexpr float kFadeSeconds = 0.5f;
}  // namespace

void BulletTiny2::Describe(Fields& f) { f("timeHoming", timeHoming)("isBulletOtherPlayer", isBulletOtherPlayer); }

void BulletTiny2::OnWake() {
  m_rigid = Ref<Body>(Get<Body>());
  m_renderer = Ref<Sprite>(Get<Sprite>());
  m_collider = Ref<CircleCollider>(Get<CircleCollider>());
  m_trail = Ref<TrailRenderer>(Get<TrailRenderer>());
}

void BulletTiny2::PickTarget() {
  auto* ship = MainShipOf(isBulletOtherPlayer);
  target = {};
  if (!ship) return;
  // The scan refreshes visibleTargets before the draw. With no ship or nothing visible, target
  // stays null and AddForce asks again on a later frame.
  ship->FindVisibleObjects();
  auto& list = ship->visibleTargets;
  if (!list.empty()) target = list[static_cast<size_t>(Random::Range(0, static_cast<int>(list.size())))];
}

void BulletTiny2::OnEnable() {
  PickTarget();
  // Overwrites the gain and speed on each use; the speed must be set again because Disable leaves
  // it at 0.
  rotatingSpeed = kEnabledGain;
  speed = kEnabledSpeed;
  if (m_renderer) m_renderer->SetEnabled(true);
  if (m_collider) m_collider->SetEnabled(true);
  if (m_rigid) m_rigid->WakeUp();
  StartRoutine(AddForce());
}

void BulletTiny2::OnDisable() {
  if (m_trail) {
    // The trail stays off until the next flight's push is over, when AddForce enables it.
    m_trail->Clear();
    m_trail->SetEnabled(false);
  }
  StopAllRoutines();
}

Routine BulletTiny2::AddForce() {
  if (m_rigid) m_rigid->AddImpulse(transform().up() * kPush);
  co_await Seconds(kPushSeconds);
  if (m_trail) m_trail->SetEnabled(true);
  // Counts from the end of the push, so the 0.3 s of kPushSeconds is not part of timeHoming.
  float t = 0;
  for (;;) {
    if (m_rigid) m_rigid->SetVelocity(transform().up() * speed);
    t += Time::delta();
    if (target && target->object().activeInHierarchy()) {
      if (!SteerFrame(m_rigid.get(), transform(), target->position(), t, timeHoming, rotatingSpeed)) {
        StartRoutine(Disable());
        co_return;
      }
    } else {
      PickTarget();
      // A bullet without a target flies straight and keeps looking; it fades only once timeHoming
      // has passed as well.
      if (!target && t > timeHoming) {
        StartRoutine(Disable());
        co_return;
      }
    }
    co_await NextFrame();
  }
}

Routine BulletTiny2::Disable() {
  speed = 0;
  Halt(m_rigid.get());
  if (m_collider) m_collider->SetEnabled(false);
  if (m_renderer) m_renderer->SetEnabled(false);
  // The object stays alive for half a second with sprite and collider off, leaving the trail time
  // to run out.
  co_await Seconds(kFadeSeconds);
  Pool::Despawn(object());
}

void BulletTiny2::OnTriggerEnter(Collider& other) {
  // Disable turns the collider off, so a contact reported during the fade does no second damage.
  if (!other.object().CompareTag("enemy") || !m_collider || !m_collider->enabled()) return;
  auto* ship = TinyShipOf(isBulletOtherPlayer);
  int damage = ship ? ship->damage1Bullet : 0;
  PlayerLinks::CountBossEventDamage(isBulletOtherPlayer, damage);
  PlayerLinks::Explosion("Explosion_Spark", transform().position());
  PlayerLinks::Damage(other.object(), damage);
  // Must come before the fade starts, or it would stop the fade too and the bullet would not be
  // despawned.
  StopAllRoutines();
  StartRoutine(Disable());
}

SW_COMPONENT(BulletTiny2);

}  // namespace sw::KZV::Ship::Bullet
