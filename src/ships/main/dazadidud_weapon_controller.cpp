/*
 * Fires mirrored fans of bullets from two fire points and, in separate bursts, a laser from a
 * third. A laser burst refreshes the visible targets, casts a ray at a random one, deals damage
 * once and lights the beam. A further routine then keeps the beam's end on the struck object until
 * the shot is put out. During the super, fans and laser bursts run side by side, and normal fire
 * resumes afterwards.
 */
#include "ships/main/dazadidud_weapon_controller.hpp"

#include <cmath>
#include <numbers>

#include "battle/player/player_links.hpp"
#include "foundation/state/static_variable.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/content/fields.hpp"
#include "platform/content/registry.hpp"
#include "platform/core/random.hpp"
#include "platform/particles/particle_system.hpp"
#include "platform/physics/collider.hpp"
#include "platform/render/scene/line_renderer.hpp"

namespace sw::KZV::Ship::MainShip {

namespace {
constexpr float kPitchLow = 0.7f, kPitchHigh = 1.1f;
}

void DazadidudWeaponController::Describe(Fields& f) {
  BaseShipWeapon::Describe(f);
  f("m_laser", m_laser, kOptional)("dustPart", dustPart, kOptional)("part_spark_laser", part_spark_laser, kOptional)(
      "audioShot", audioShot, kOptional)("rayCastLength", rayCastLength);
}

void DazadidudWeaponController::getAllComponents() {
  tfDust = Ref<Transform>(dustPart ? &dustPart->transform() : nullptr);
  // The ray stops at whichever of these layers it meets first, so a box in front of an enemy takes
  // the shot.
  WhatToHit = Physics::Mask({"Enemy", "MetalBox"});
}

void DazadidudWeaponController::PauseFire() {
  BaseShipWeapon::PauseFire();
  StopLaser();  // a beam caught mid-shot would otherwise stay drawn
}

void DazadidudWeaponController::StartSuper() {
  StopLaser();
  BaseShipWeapon::StartSuper();
}

void DazadidudWeaponController::UpgradeWeapon(int currentUpgrade) {
  BaseShipWeapon::UpgradeWeapon(currentUpgrade);
  // Levels 0 to 5 pass 3 to 8 to the split; another level leaves the earlier split in place.
  if (currentUpgrade >= 0 && currentUpgrade <= 5) SplitDamage(currentUpgrade + 3);
}

Routine DazadidudWeaponController::ieWeaponFire() { return ShootLoop(kVolleyRate, true); }

// The two sides turn in opposite directions by i steps, so pair 0 goes straight along its fire
// points and later pairs lean further away. The positions come from firepointPos, which the caller
// must fill first.
void DazadidudWeaponController::FanPair(int i) {
  auto turn = kFanTurn * static_cast<float>(i);
  if (HasFirePoint(0)) Spawn(BulletAt(0), firepointPos[0], firePoints[0]->rotation() + turn);
  if (HasFirePoint(1)) Spawn(BulletAt(0), firepointPos[1], firePoints[1]->rotation() - turn);
}

Routine DazadidudWeaponController::ieBaseUpgrade(int amount) {
  // Positions are taken once per volley, so its pairs leave from the same spots even if the ship
  // moves between them.
  firepointPos = {FirePointPosition(0), FirePointPosition(1)};
  if (!audioShot.empty() && audioShot[0]) audioShot[0]->Play();
  for (int i = 0; i < amount; ++i) {
    FanPair(i);
    co_await Seconds(delayShot);
  }
}

void DazadidudWeaponController::SetBeamEnd(Vec2 world) {
  // The lines' points are written in the space of fire point 2, so a world position has to be
  // converted first.
  Vec2 local = HasFirePoint(2) ? firePoints[2]->InverseTransformPoint(world) : world;
  for (auto& line : m_laser) {
    if (!line) continue;
    if (line->points.size() < 2) line->points.resize(2);
    line->points[1] = local;
  }
}

void DazadidudWeaponController::ActiveLaser() {
  auto n = static_cast<int>(visibleTargets.size());
  // The caller must make sure the list isn't empty, as there is no check before this pick.
  m_target = visibleTargets[static_cast<size_t>(Random::Range(0, n))];
  if (!m_target) return;
  targetHit2D = m_target->position();
  if (audioShot.size() > 1 && audioShot[1]) {
    audioShot[1]->pitch = Random::Range(kPitchLow, kPitchHigh);
    audioShot[1]->Play();
  }
  Vec2 from = FirePointPosition(2);
  amountHit2D = Physics::Raycast(from, (targetHit2D - from).Normalized(), rayCastLength, hit2D, WhatToHit);
  // A ray that meets nothing ends the shot here, with the sound already played but no beam and no
  // damage.
  if (amountHit2D == 0 || !hit2D[0].collider) return;
  targetHit2D = hit2D[0].point;
  // The ray may strike something other than the object it was aimed at, and from here on the
  // struck one is the target.
  m_target = Ref<Transform>(hit2D[0].collider->transform());
  PlayerLinks::Damage(m_target->object(), baseDamageShip);
  for (auto& line : m_laser)
    if (line) line->object().SetActive(true);
  SetBeamEnd(targetHit2D);
  if (part_spark_laser) {
    part_spark_laser->transform().SetPosition(targetHit2D);
    part_spark_laser->Play();
  }
  // Keeps the contact's place relative to the target. A target at (2, 6) hit at (2, 5) gives (0,
  // 1); when it moves to (3, 6), the beam ends at (3, 5).
  deltaHit2D = m_target->position() - targetHit2D;
  // An earlier tracking routine would go on writing its own end into the same lines, so it is
  // stopped first.
  StopRoutine(orientTargetRoutine);
  orientTargetRoutine = StartRoutine(orientTarget(m_target, deltaHit2D));
}

Routine DazadidudWeaponController::orientTarget(Ref<Transform> _target, Vec2 _delta) {
  while (_target && _target->object().activeInHierarchy()) {
    SetBeamEnd(_target->position() - _delta);
    co_await NextFrame();
  }
}

void DazadidudWeaponController::DetectDustAngle() {
  if (!tfDust || !m_target) return;
  Vec2 d = (m_target->position() - FirePointPosition(2)).Normalized();
  // atan2 measures from the right, while rotation 0 points up, hence the 90 degrees taken off: a
  // target straight above gives 90 - 90 = 0.
  tfDust->SetRotation(std::atan2(d.y, d.x) * 180.f / std::numbers::pi_v<float> - 90);
  if (dustPart) dustPart->Play();
}

void DazadidudWeaponController::StopLaser() {
  for (auto& line : m_laser)
    if (line) line->object().SetActive(false);
  if (orientTargetRoutine) StopRoutine(orientTargetRoutine);
}

Routine DazadidudWeaponController::LaserBurst(int count) {
  for (int i = 0; i < count; ++i) {
    FindVisibleObjects();
    if (!visibleTargets.empty()) {
      ActiveLaser();
      DetectDustAngle();
    }
    // The wait also runs when no target was found, so a burst keeps its length either way.
    co_await Seconds(kLaserShot);
    StopLaser();
  }
}

Routine DazadidudWeaponController::ieSkillRankB() {
  co_await Seconds(StaticVariable::delayReady * 2);
  for (;;) {
    co_await LaserBurst(kBurst);
    co_await Seconds(kBurstRest);
  }
}

Routine DazadidudWeaponController::ieWeaponSuperAddition() {
  co_await Seconds(StaticVariable::delayReady * 1.5f);
  // The flag is read only between bursts, so a burst that has begun is not cut short by this
  // check.
  while (isSuper) {
    co_await LaserBurst(kSuperBurst);
    co_await Seconds(kSuperBurstRest);
  }
}

Routine DazadidudWeaponController::ieWeaponSuper() {
  // A super started again replaces the laser bursts of the last one rather than adding a second stream.
  StopRoutine(superBursts);
  superBursts = StartRoutine(ieWeaponSuperAddition());
  // The super's end is noticed only after a full sweep and its rest, so the last fan is completed
  // first.
  while (isSuper) {
    firepointPos = {FirePointPosition(0), FirePointPosition(1)};
    if (!audioShot.empty() && audioShot[0]) audioShot[0]->Play();
    for (int i = 0; i < kSuperPairs; ++i) {
      FanPair(i);
      co_await Seconds(delayShot);
    }
    co_await Seconds(kSweepRest);
  }
  // Naming the base class calls its versions directly and bypasses overrides. The super is closed
  // before normal fire starts again.
  BaseShipWeapon::StopSuper();
  BaseShipWeapon::StartFire();
}

SW_COMPONENT(DazadidudWeaponController);

}  // namespace sw::KZV::Ship::MainShip
