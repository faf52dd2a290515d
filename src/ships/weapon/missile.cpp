/*
 * Flies a pooled missile from launch to impact. Enabling it resets the state and starts `Flight`,
 * which launches it for a short time and then pushes it along its heading on each frame. A hit on
 * an enemy deals the damage and starts `End`, which puts the body to sleep; that sleep is also
 * what ends the flight loop. The object is given back to the pool a little later.
 */
#include "ships/weapon/missile.hpp"

#include "battle/player/player_links.hpp"
#include "platform/content/fields.hpp"
#include "platform/content/pool.hpp"
#include "platform/content/registry.hpp"
#include "platform/core/time.hpp"
#include "platform/particles/particle_system.hpp"
#include "platform/physics/body.hpp"
#include "platform/physics/collider.hpp"
#include "platform/render/scene/trail_renderer.hpp"

namespace sw::KZV::Ship::MainShip {

void Missile::Describe(Fields& f) {
  f("velocity", velocity)("amplitude", amplitude)("isSupper", isSupper)("damage", damage);
}

void Missile::OnWake() {
  m_rigid = Ref<Body>(Get<Body>());
  m_collider = Ref<CapsuleCollider>(Get<CapsuleCollider>());
  auto& t = transform();
  // Children are found by position: picture, trail, explosion. With fewer children the later
  // references stay empty, and their users test for that.
  if (t.childCount() > 0) m_renderer = Ref<Object>(t.child(0).object());
  if (t.childCount() > 1) m_trail = Ref<TrailRenderer>(t.child(1).object().Get<TrailRenderer>());
  if (t.childCount() > 2) m_explosion = Ref<ParticleSystem>(t.child(2).object().Get<ParticleSystem>());
}

void Missile::OnEnable() {
  // Undoes what `End` did in an earlier life: the hit flag, the sleeping body, the hidden picture
  // and the disabled collider.
  ended_ = false;
  if (m_rigid) m_rigid->WakeUp();
  if (m_renderer) m_renderer->SetActive(true);
  if (m_collider) m_collider->SetEnabled(true);
  StartRoutine(Flight());
}

void Missile::OnDisable() {
  if (m_trail) m_trail->SetEnabled(false);
  StopAllRoutines();
}

Routine Missile::Flight() {
  // Fixed once at launch, along the world's x axis. Closing 2 % of the rest per frame covers about
  // 30 % of `amplitude` in the 18 frames that 0.3 s takes at 60 frames a second.
  Vec2 drift = transform().position() + Vec2{amplitude, 0};
  // Launch time runs on scaled time, and no frame pushes the missile while time stands still.
  for (float t = 0; t < kLaunchSeconds; co_await NextFrame()) {
    // `continue` still runs the loop's `co_await`, so a pause waits frame by frame and does not
    // spin.
    if (Time::scale() <= 0) continue;
    t += Time::delta();
    if (isSupper && m_rigid)
      m_rigid->AddForce(transform().up() * kPoweredForce);
    else if (!isSupper)
      transform().SetPosition(Vec2::Lerp(transform().position(), drift, kDriftShare));
  }
  if (isSupper && m_rigid) {
    m_rigid->Sleep();
    // The body must be awake again here, or the loop below would end at its first test.
    m_rigid->WakeUp();
  }
  if (m_trail) {
    // Cleared before it is shown, so the trail does not start with points from an earlier flight.
    m_trail->Clear();
    m_trail->SetEnabled(true);
  }
  for (;; co_await NextFrame()) {
    if (!m_rigid || m_rigid->sleeping()) break;
    if (Time::scale() > 0) m_rigid->AddImpulse(transform().up() * velocity);
  }
}

void Missile::OnTriggerEnter(Collider& other) {
  if (ended_ || Time::scale() <= 0 || !other.object().CompareTag("enemy")) return;
  // Set at once so that a second enemy touched before the collider is off takes no damage.
  ended_ = true;
  if (m_explosion) m_explosion->Play();
  StartRoutine(End());
  PlayerLinks::Damage(other.object(), damage);
}

Routine Missile::End() {
  if (m_rigid) m_rigid->Sleep();
  if (m_renderer) m_renderer->SetActive(false);
  if (m_collider) m_collider->SetEnabled(false);
  PlayerLinks::Explosion("Explosion_Spark", transform().position());
  // The object stays for a second after its picture is hidden, since the explosion effect is one
  // of its children and would vanish with it.
  co_await Seconds(kEndSeconds);
  Pool::Despawn(object());
}

SW_COMPONENT(Missile);

}  // namespace sw::KZV::Ship::MainShip
