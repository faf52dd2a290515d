/*
 * Moves a shot in two pushes: a short drift under drag, then an aimed flight at the ship.
 * Trajectory times both legs, with detectTarget as the turning point between them, and either the
 * end of lifeTime or a hit leads to DisableObject, which shows the spark and returns the shot to
 * the pool.
 */
#include "enemies/ground/robot_1_bullet.hpp"

#include "enemies/ground/base_tanker_controller.hpp"
#include "enemies/projectiles/hit_rule.hpp"
#include "enemies/projectiles/shot_kit.hpp"
#include "platform/particles/particle_system.hpp"

namespace sw::KZV::App::Enemys {

void Robot_1_Bullet::Describe(Fields& f) {
  DamageBulletEnemy::Describe(f);
  f("renderer", renderer)("spark", spark, kOptional)("m_trail", m_trail, kOptional);
  f("forcePower", forcePower)("linearDrag", linearDrag)("delayDetectTarget", delayDetectTarget);
  f("lifeTime", lifeTime)("decay", decay)("damage", damage);
}

void Robot_1_Bullet::OnWake() {
  rigid = Get<Body>();
  collider = Get<CircleCollider>();
  m_transform = transform();
  if (Transform* ship = PlayerTransform()) tf_player = *ship;
}

void Robot_1_Bullet::OnEnable() {
  BulletDamage = damage;
  if (collider) collider->SetEnabled(true);
  if (renderer) renderer->SetActive(true);
  StartRoutine(Trajectory());
}

void Robot_1_Bullet::Push() {
  if (!rigid) return;
  rigid->WakeUp();
  rigid->AddImpulse(-transform().up() * forcePower);
}

// With the defaults the shot drifts for 0.6 s, flies for up to 3 s and shows its spark for 0.3 s.
Routine Robot_1_Bullet::Trajectory() {
  if (rigid) rigid->SetLinearDrag(linearDrag);
  Push();
  co_await Seconds(delayDetectTarget);
  detectTarget();
  co_await Seconds(lifeTime);
  co_await DisableObject();
}

// The order matters: the rotation is set before Push, which takes its direction from the down
// axis, and the drag is cleared before it so that the aimed flight is not slowed. Push also wakes
// the body that was put to sleep here.
void Robot_1_Bullet::detectTarget() {
  if (!tf_player)
    if (Transform* ship = PlayerTransform()) tf_player = *ship;
  if (m_trail) m_trail->SetEnabled(true);
  // Without a ship the shot keeps its heading.
  if (tf_player) transform().SetRotation(TurretAimAngle(transform().position(), tf_player->position()));
  if (spark) spark->Play();
  if (rigid) {
    rigid->Sleep();
    rigid->SetLinearDrag(0);
  }
  Push();
}

Routine Robot_1_Bullet::DisableObject() {
  if (renderer) renderer->SetActive(false);
  if (spark) spark->Play();
  if (rigid) rigid->Sleep();
  if (collider) collider->SetEnabled(false);
  co_await Seconds(decay);
  Pool::Despawn(object());
}

void Robot_1_Bullet::OnTriggerEnter(Collider& other) {
  // A contact that HitShip does not count as a hit leaves the shot flying.
  if (!HitShip(TargetRule::Standard, other, transform().position(), BulletDamage)) return;
  // Trajectory has to stop, or it could still aim and push a shot that is already bursting.
  StopAllRoutines();
  StartRoutine(DisableObject());
}

void Robot_1_Bullet::OnDisable() {
  StopAllRoutines();
  if (rigid) rigid->Sleep();
  if (m_trail) {
    // The trail is off again for the next drift; detectTarget turns it on for the aimed leg.
    m_trail->Clear();
    m_trail->SetEnabled(false);
  }
}

SW_COMPONENT(Robot_1_Bullet);

}  // namespace sw::KZV::App::Enemys
