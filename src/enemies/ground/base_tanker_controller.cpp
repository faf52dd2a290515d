/*
 * Aims, arms and silences a ground unit with one breakable turret. StartAttack, reached through
 * the attack window, plays the tyre marks and calls OnFire, which swaps the unit for its turret in
 * the target list and starts the fire and turn routines side by side. StopAttack undoes this and
 * begins the timed despawn, while a broken turret ends the routines and the unit's path. The
 * routines have no exit of their own here, so the stop, break and disable paths all rely on
 * StopAllRoutines.
 */
#include "enemies/ground/base_tanker_controller.hpp"

#include <algorithm>
#include <cmath>

#include "battle/enemy/enemy.hpp"
#include "battle/enemy/enemy_links.hpp"
#include "battle/recipes/attack_window.hpp"
#include "enemies/projectiles/shot_kit.hpp"
#include "platform/particles/particle_system.hpp"

namespace sw {

namespace {
constexpr float kRightAngle = 90;
}

// The difference runs from the target to the turret, so the up axis is laid away from the target
// and the down axis falls on it. For a turret at (0, 0) and a target at (5, 0), d becomes (-1, 0),
// atan2 gives 180 and the result is 90, which swings the down axis to the right. Two equal points
// skip the division and give -90.
float TurretAimAngle(Vec2 from, Vec2 target) {
  Vec2 d = from - target;
  float length = d.Length();
  if (length > 0) d = d / length;
  return std::atan2(d.y, d.x) * kRadToDeg - kRightAngle;
}

void TurretAimStep(Transform& turret, Ref<Transform>& target, Vec3& lastAim, float rotateSpeed) {
  if (!target) {
    if (Transform* ship = PlayerTransform()) target = *ship;
    return;
  }
  float aim = TurretAimAngle(turret.position(), target->position());
  lastAim = {0, 0, aim};
  // A normalised linear blend of the two rotations, the shorter way round, as two half-angle unit vectors.
  float t = std::clamp(rotateSpeed * Time::delta(), 0.f, 1.f);
  float from = turret.rotation() * kDegToRad / 2, to = aim * kDegToRad / 2;
  float c0 = std::cos(from), s0 = std::sin(from), c1 = std::cos(to), s1 = std::sin(to);
  // Opposite half-angle vectors stand for the same rotation, so a negative dot product means the
  // blend would take the long way round. From 170 to -170 degrees the halves are 85 and -85; the
  // flip turns the second into 95, and a half-way blend gives 90, that is a rotation of 180.
  if (c0 * c1 + s0 * s1 < 0) c1 = -c1, s1 = -s1;
  float c = c0 + (c1 - c0) * t, s = s0 + (s1 - s0) * t;
  // atan2 ignores the length of (c, s), so the blended vector needs no normalising first.
  turret.SetRotation(2 * std::atan2(s, c) * kRadToDeg);
}

namespace KZV::App::Enemys::Base {

void BaseTankerController::Describe(Fields& f) {
  f("GunChild", GunChild)("rotateSpeed", rotateSpeed)("tireMark", tireMark, kOptional);
}

void BaseTankerController::OnWake() {
  m_enemy = JoinAttackWindow(*this, &BaseTankerController::StartAttack, &BaseTankerController::StopAttack);
  if (GunChild) m_transform = GunChild->transform();
}

void BaseTankerController::OnEnable() {
  if (!m_target)
    if (Transform* ship = PlayerTransform()) m_target = *ship;
}

void BaseTankerController::OnDisable() {
  StopAllRoutines();
  DisarmTurret();
}

void BaseTankerController::OnStart() {
  // The lambda calls the virtual GunBreak, so a derived unit's override decides what a break does.
  if (GunChild) GunChild->delegateGunBreak.Add(*this, [this](GunChildEnemy& part) { GunBreak(part); });
}

bool BaseTankerController::GunWhole() const { return GunChild && !GunChild->isBreak; }

void BaseTankerController::DisarmTurret() {
  if (!GunChild) return;
  GunChild->insideScreen = false;
  if (auto& remove = EnemyLinks::Get().removeTarget) remove(GunChild->transform());
}

void BaseTankerController::StartAttack() {
  for (size_t i = 0; i < 2 && i < tireMark.size(); ++i) {
    ParticleSystem* mark = tireMark[i].get();
    if (!mark) continue;
    if (Transform* carrier = transform().parent()) {
      // The marks are simulated in the carrier's frame, so those already laid move with the ground
      // and not with the tank. Without a parent the system keeps its own setting.
      mark->main.simulationSpace = SimulationSpace::Custom;
      mark->main.customSimulationSpace = *carrier;
    }
    mark->Play();
  }
  OnFire();
}

// A missing or broken turret returns before the target list is touched or a routine starts, so
// such a unit passes through the window without firing.
void BaseTankerController::OnFire() {
  if (!GunWhole()) return;
  GunChild->insideScreen = true;
  auto& links = EnemyLinks::Get();
  if (links.removeTarget) {
    links.removeTarget(transform());
    links.removeTarget(GunChild->transform());  // then added once
  }
  if (links.addTarget) links.addTarget(GunChild->transform());
  StartRoutine(ienumAttack());
  StartRoutine(ie_GunRotate());
}

void BaseTankerController::OnStopFire() { StopAllRoutines(); }

// The despawn timer has to start last: OnStopFire stops all routines and would end it too.
void BaseTankerController::StopAttack() {
  DisarmTurret();
  OnStopFire();
  StartRoutine(delayDestroy());
}

void BaseTankerController::BunkerStopAttack() {
  DisarmTurret();
  OnStopFire();
}

void BaseTankerController::GunBreak(GunChildEnemy&) {
  BunkerGunBreak();
  Tween::Kill(transform());  // the path ends; the tank stays where it is on its carrier
}

void BaseTankerController::BunkerGunBreak() {
  auto& links = EnemyLinks::Get();
  if (links.countKill) links.countKill();
  DisarmTurret();
  // This ends the turning as well as the fire, so the broken turret keeps its last angle.
  StopAllRoutines();
}

Routine BaseTankerController::ie_GunRotate() {
  for (;;) {
    if (m_transform) TurretAimStep(*m_transform, m_target, tempAngle2bullet, rotateSpeed);
    co_await NextFrame();
  }
}

Routine BaseTankerController::delayDestroy() {
  co_await Seconds(kDespawnDelay);
  Pool::Despawn(object());
}

}  // namespace KZV::App::Enemys::Base
}  // namespace sw
