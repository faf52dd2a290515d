/*
 * Flies boss 4's three kinds of shot, each relaunched when its object is enabled. The first flies
 * straight and ends on a ship hit or when its life runs out; the second reuses that flight and
 * only adds an aim before launch. The third bursts into a ring of further shots on a touch or
 * after a set time. Disabling stops their routines, so no timer from one flight carries over into
 * the next.
 */
#include "bosses/campaign/boss4/boss4_projectiles.hpp"

#include "bosses/campaign/common/boss_aim.hpp"
#include "enemies/projectiles/shot_kit.hpp"
#include "foundation/state/game_config.hpp"
#include "platform/core/if_set.hpp"
#include "platform/engine.hpp"
#include "platform/particles/particle_system.hpp"

namespace sw::Boss4::Manager {

SW_COMPONENT(Boss4_Projectile1);
SW_COMPONENT(Boss4_Projectile2);
SW_COMPONENT(Boss4_projectile3);

void Boss4_Projectile1::Describe(Fields& f) {
  DamageBulletEnemy::Describe(f);
  f("m_explosion", m_explosion)("m_renderer", m_renderer)("m_trail", m_trail, kOptional)("speed", speed)("life_time",
                                                                                                         life_time);
}

void Boss4_Projectile1::OnWake() {
  m_transform = transform();
  m_rigid = Get<Body>();
  m_collider = Get<Collider>();
}

void Boss4_Projectile1::OnStart() { BulletDamage = GameConfig::DamageBulletEnemy[kDamageIndex]; }

void Boss4_Projectile1::OnEnable() {
  // The explosion and trail are left blank for the launch; this class hides the explosion and
  // clears the trail itself in OnDisable.
  LaunchDown(
      {.self = object(), .collider = m_collider, .body = m_renderer, .explosion = {}, .rigid = m_rigid, .trail = {}},
      transform(), speed);
  StartRoutine(Life());
}

Routine Boss4_Projectile1::Life() {
  co_await Seconds(life_time);
  StartRoutine(End());
}

Routine Boss4_Projectile1::End() {
  return Vanish({.self = object(),
                 .collider = m_collider,
                 .body = m_renderer,
                 .explosion = m_explosion,
                 .rigid = m_rigid,
                 .trail = {}},
                kEndSeconds);
}

void Boss4_Projectile1::OnTriggerEnter(Collider& other) {
  // A contact that is no ship hit is ignored, and the shot flies on with its life timer running.
  if (!HitShip(TargetRule::Standard, other, transform().position(), BulletDamage)) return;
  StartRoutine(End());
}

void Boss4_Projectile1::OnDisable() {
  ShowIfSet(m_explosion, false);
  ClearTrail(m_trail.get());
  StopAllRoutines();
}

void Boss4_Projectile2::Describe(Fields& f) {
  DamageBulletEnemy::Describe(f);
  f("speed", speed)("life_time", life_time);
}

void Boss4_Projectile2::OnWake() {
  // The base wake finds the body and collider. The picture and impact then come from the first two
  // children, since this Describe does not list them as fields.
  Boss4_Projectile1::OnWake();
  if (transform().childCount() < 2)
    throw ContentError(object().name(), 0, "an aimed shot needs its picture and impact");
  m_renderer = transform().child(0).object();
  m_explosion = transform().child(1).object();
}

void Boss4_Projectile2::Aim() {
  // A ship once found is kept for later launches. With no ship at all, the shot keeps the rotation
  // it was spawned with.
  if (!m_target)
    if (Transform* ship = PlayerTransform()) m_target = *ship;
  if (Transform* target = m_target.get())
    transform().SetRotation(BossAim::DownAt(transform().position(), target->position()));
}

void Boss4_Projectile2::OnEnable() {
  // The aim must come first, because the launch uses the transform as it stands at that moment.
  Aim();
  Boss4_Projectile1::OnEnable();
}

void Boss4_projectile3::Describe(Fields& f) {
  f("m_renderer", m_renderer)("m_explosion", m_explosion)("prefab_projectile", prefab_projectile)(
      "maxFireRate", maxFireRate)("speed", speed);
}

void Boss4_projectile3::OnWake() {
  m_transform = transform();
  m_rigid = Get<Body>();
  m_collider = Get<Collider>();
  audioShot = Get<AudioSource>();
}

void Boss4_projectile3::OnEnable() {
  if (!m_rigid) {
    m_rigid = Get<Body>();
    m_collider = Get<Collider>();
  }
  // Cleared on each enable; left set from an earlier burst, it would make the shot ignore the
  // ship.
  bursting_ = false;
  ShowIfSet(m_renderer, true);
  if (Collider* c = m_collider.get()) c->SetEnabled(true);
  flight_ = StartRoutine(Flight());
}

Routine Boss4_projectile3::Flight() {
  if (Body* body = m_rigid.get()) {
    body->WakeUp();
    // A positive speed pushes the shot along its down axis.
    body->AddImpulse(transform().up() * -speed);
  }
  co_await Seconds(kFlightSeconds);
  StartRoutine(Burst());
}

void Boss4_projectile3::OnTriggerEnter(Collider& other) {
  if (bursting_ || !TouchedShipTag(other)) return;
  // Without this the flight timer could run out during the burst and start a second ring.
  StopRoutine(flight_);
  StartRoutine(Burst());
}

Routine Boss4_projectile3::Burst() {
  bursting_ = true;
  ShowIfSet(m_renderer, false);
  if (Collider* c = m_collider.get()) c->SetEnabled(false);
  // A count of 8 gives steps of 45 degrees. Shots leave one at a time, kBurstGap apart, with
  // position and rotation read afresh for each one.
  const float step = 360.f / static_cast<float>(maxFireRate);
  for (int i = 0; i < maxFireRate; ++i) {
    if (ParticleSystem* burst = m_explosion.get()) burst->Play();
    PlayIfSet(audioShot.get());
    Pool::Spawn(prefab_projectile, transform().position(), transform().rotation() + step * static_cast<float>(i));
    co_await Seconds(kBurstGap);
  }
  // Comes last because the ring is fired from this object's own routine, which OnDisable would
  // stop.
  Pool::Despawn(object());
}

void Boss4_projectile3::OnDisable() { StopAllRoutines(); }

}  // namespace sw::Boss4::Manager
