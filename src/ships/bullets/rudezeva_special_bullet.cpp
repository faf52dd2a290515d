/*
 * Flies a missile that gets a random target on enable, is kicked forward, coasts briefly and then
 * steers once a frame. Steering strength and homing time are both derived from the vertical
 * distance at the start. A hit or the end of homing leads to the same shutdown routine, which
 * hides the missile, waits a moment and returns it to the pool. Enabling undoes that shutdown, so
 * the object can be used again.
 */
#include "ships/bullets/rudezeva_special_bullet.hpp"

#include <cmath>

#include "battle/player/base_main_ship.hpp"
#include "battle/player/player_links.hpp"
#include "platform/content/fields.hpp"
#include "platform/content/pool.hpp"
#include "platform/content/registry.hpp"
#include "platform/core/random.hpp"
#include "platform/core/time.hpp"
#include "platform/physics/body.hpp"
#include "platform/physics/collider.hpp"
#include "platform/render/scene/trail_renderer.hpp"
#include "ships/bullets/bullet_owner.hpp"
#include "ships/bullets/homing_flight.hpp"

namespace sw::KZV::Api::MainShip::Bullet {

namespace {
using Owner = KZV::Ship::MainShip::BaseMainShip;
constexpr float kFarGain = 10, kGainBase = 600;  // steering gain: (10 - dy) x delta + 600
constexpr float kHomingPerUnit = 0.15f, kHomingReach = 14, kHomingShare = 0.3f;  // seconds of steering
}  // namespace

void RudezevaSpecialBullet::Describe(Fields& f) {
  f("m_explosion", m_explosion, kOptional)("baseSpeed", baseSpeed)("deltaRotateSpeed", deltaRotateSpeed)(
      "isShakeImpact", isShakeImpact)("paramDamage", paramDamage)("isEnableTrailBefore", isEnableTrailBefore)(
      "isBulletOtherPlayer", isBulletOtherPlayer);
}

void RudezevaSpecialBullet::OnWake() {
  m_transform = Ref<Transform>(transform());
  m_rigid = Ref<Body>(Get<Body>());
  m_collider = Ref<Collider>(Get<Collider>());
  m_renderer = Ref<Object>(transform().childCount() > 0 ? &transform().child(0).object() : nullptr);
  std::vector<TrailRenderer*> trails;
  object().GetAllInChildren(trails, true);
  for (auto* t : trails) m_trail.emplace_back(t);
}

// With no ship or an empty list the old target stays as it was, which is why callers clear it
// themselves. A picked entry that is itself empty also counts as failure.
bool RudezevaSpecialBullet::PickTarget() {
  Owner* owner = KZV::Ship::MainShipOf(isBulletOtherPlayer);
  if (!owner || owner->visibleTargets.empty()) return false;
  auto n = static_cast<int>(owner->visibleTargets.size());
  target = owner->visibleTargets[static_cast<size_t>(Random::Range(0, n))];
  return static_cast<bool>(target);
}

void RudezevaSpecialBullet::OnEnable() {
  target = {};
  isImpact = false;
  // Without a target, the missile's own height above or below y 0 stands in for the distance.
  tempY = std::fabs(transform().position().y);
  if (PickTarget()) tempY = std::fabs(transform().position().y - target->position().y);
  // Nearer targets get sharper steering: with the default 120, a distance of 2 gives 8 x 120 + 600
  // = 1560, and a distance of 6 gives 1080.
  rotatingSpeed = (kFarGain - tempY) * deltaRotateSpeed + kGainBase;
  // At distance 6 and base speed 18 this is 0.9 + 0.23, about 1.13 seconds. baseSpeed is a
  // divisor, so it must not be 0.
  timeHoming = tempY * kHomingPerUnit + (kHomingReach / baseSpeed) * kHomingShare;
  // The shutdown routine sets speed to 0, so each new flight has to restore it.
  speed = baseSpeed;
  if (m_renderer) m_renderer->SetActive(true);
  if (m_collider) m_collider->SetEnabled(true);
  if (m_rigid) m_rigid->WakeUp();
  StartRoutine(AddForce());
}

Routine RudezevaSpecialBullet::AddForce() {
  if (m_rigid) m_rigid->AddImpulse(transform().up() * kKick);
  if (isEnableTrailBefore) EnableOrDisableTrail(true);
  co_await Seconds(kCoastSeconds);
  if (!isEnableTrailBefore) EnableOrDisableTrail(true);
  float t = 0;
  for (;;) {
    // Velocity is replaced every frame, so the kick matters only during the coast; from here on
    // the missile moves at a constant speed along its up axis.
    if (m_rigid) m_rigid->SetVelocity(transform().up() * speed);
    // Time is counted from the end of the coast, so the coast doesn't shorten the homing.
    t += Time::delta();
    if (target && target->object().activeInHierarchy()) {
      if (!KZV::Ship::Bullet::SteerFrame(m_rigid.get(), transform(), target->position(), t, timeHoming,
                                         rotatingSpeed)) {
        StartRoutine(Disable());
        co_return;
      }
    } else {
      // The target is gone: look again at once, keeping the timings.
      if (Owner* owner = KZV::Ship::MainShipOf(isBulletOtherPlayer)) owner->FindVisibleObjects();
      // With nothing to chase, the missile flies straight on and keeps looking each frame until
      // the homing time is used up.
      if (!PickTarget()) {
        target = {};
        if (t > timeHoming) {
          StartRoutine(Disable());
          co_return;
        }
      }
    }
    co_await NextFrame();
  }
}

int RudezevaSpecialBullet::getDamageBullet() {
  Owner* owner = KZV::Ship::MainShipOf(isBulletOtherPlayer);
  // The cast drops the fraction: a share of 0.5 and a base of 75 give 37.5, dealt as 37.
  return owner ? static_cast<int>(paramDamage * static_cast<float>(owner->baseDamageShip)) : 0;
}

void RudezevaSpecialBullet::OnTriggerEnter(Collider& other) {
  if (isImpact || Time::scale() <= 0) return;
  isImpact = true;
  if (!other.object().CompareTag("enemy")) return;
  int damage = getDamageBullet();
  PlayerLinks::CountBossEventDamage(isBulletOtherPlayer, damage);
  if (m_explosion) m_explosion->SetActive(true);
  PlayerLinks::Damage(other.object(), damage);
  if (isShakeImpact) PlayerLinks::Shake(kShakeSeconds, kShakeMagnitude, kShakePower);
  // The flight routine must end before the shutdown starts. Left running, it could reach its own
  // time limit and start a second shutdown for the same object.
  StopAllRoutines();
  StartRoutine(Disable());
}

Routine RudezevaSpecialBullet::Disable() {
  speed = 0;
  KZV::Ship::Bullet::Halt(m_rigid.get());
  if (m_collider) m_collider->SetEnabled(false);
  if (m_renderer) m_renderer->SetActive(false);
  // The object stays active while it lingers, which leaves time for the explosion to be seen.
  co_await Seconds(kLinger);
  Pool::Despawn(object());
}

void RudezevaSpecialBullet::EnableOrDisableTrail(bool value) {
  for (auto& trail : m_trail) {
    if (!trail) continue;
    // Old points are dropped on switching off, so a reused missile doesn't draw a streak from
    // where it last flew.
    if (!value) trail->Clear();
    trail->SetEnabled(value);
  }
}

void RudezevaSpecialBullet::OnDisable() {
  EnableOrDisableTrail(false);
  if (m_explosion) m_explosion->SetActive(false);
  StopAllRoutines();
}

SW_COMPONENT(RudezevaSpecialBullet);

}  // namespace sw::KZV::Api::MainShip::Bullet
