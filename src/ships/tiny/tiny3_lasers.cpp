/*
 * Drives three raycast or pointing visuals that share the turning, aiming and line helpers. A
 * laser unit orbits its parent, while its orientLaser routine picks a scanned enemy, turns towards
 * it and calls activeLaser to cast the ray, deal damage and fit the line. The skill beam casts
 * straight up for a given time and then deactivates its object. The last component deals no
 * damage; it only circles and points at an enemy from the level's list.
 */
#include "ships/tiny/tiny3_lasers.hpp"

#include <algorithm>
#include <cmath>

#include "battle/level/level_manager.hpp"
#include "battle/player/base_tiny_ship.hpp"
#include "battle/player/player_links.hpp"
#include "platform/animation/animator.hpp"
#include "platform/content/fields.hpp"
#include "platform/content/registry.hpp"
#include "platform/core/random.hpp"
#include "platform/core/time.hpp"
#include "platform/particles/particle_system.hpp"
#include "platform/physics/collider.hpp"
#include "platform/render/scene/line_renderer.hpp"
#include "ships/bullets/bullet_owner.hpp"
#include "ships/tiny/tiny_recipe.hpp"
#include "ships/tiny/tiny_ship3_controller.hpp"

namespace sw {

namespace {
constexpr float kDegrees = 57.29578f;
constexpr float kUnitReach = 20, kSkillReach = 20;  // units
constexpr uint64_t kTickFrames = 5;                 // a unit's beam strikes on every fifth frame
constexpr float kOrbitSpeed = -50;                  // degrees a second, clockwise
constexpr float kAutoRotateStep = -1;               // degrees a frame

// The 90 degrees come off because rotation 0 points up, while atan2 measures from the x axis. A
// target straight above gives 0, one to the right -90, one to the left 90 and one below -180;
// results run from -270 to 90.
float AimAngle(Vec2 from, Vec2 to) {
  Vec2 d = (to - from).Normalized();
  return std::atan2(d.y, d.x) * kDegrees - 90;
}

// Turns a transform about a centre by `degrees`, its own rotation with it.
void TurnAround(Transform& t, Vec2 centre, float degrees) {
  // Standard rotation of the offset, positive being counterclockwise: offset (1, 0) turned by 90
  // degrees becomes (0, 1). The distance to the centre is kept.
  float r = degrees / kDegrees, c = std::cos(r), s = std::sin(r);
  Vec2 o = t.position() - centre;
  t.SetPose(centre + Vec2{o.x * c - o.y * s, o.x * s + o.y * c}, t.rotation() + degrees);
}

void ShowLine(LineRenderer* line, bool on) {
  if (line) line->SetEnabled(on);
}

void SetLineEnd(LineRenderer* line, Vec2 local) {
  if (!line) return;
  // Point 0 is the beam's start and is left alone; a line with fewer than two points is grown so
  // that index 1 exists.
  if (line->points.size() < 2) line->points.resize(2);
  line->points[1] = local;
}
}  // namespace

using KZV::Ship::TinyShip::BaseTinyShip;
using KZV::Ship::TinyShip::LayerMaskOf;
using KZV::Ship::TinyShip::TinyShip3Controller;

// The laser unit.

void TinyShip3::Describe(Fields& f) {
  f("transformSpark", transformSpark, kOptional)("WhatToHit", WhatToHit)("laserRenderer", laserRenderer)(
      "outerLine", outerLine, kOptional)("m_animator", m_animator, kOptional)("muzzleFlash", muzzleFlash, kOptional)(
      "limitAngle", limitAngle);
}

void TinyShip3::OnWake() {
  // Without a parent the unit is its own centre, which OnFrame recognises and then skips the
  // orbit.
  centerPoint = Ref<Transform>(transform().parent() ? *transform().parent() : transform());
  mask_ = LayerMaskOf(WhatToHit);
  // Climbs until the nearest ancestor with a controller; without one the unit finds no targets to
  // scan.
  for (Transform* p = transform().parent(); p && !parent_controller; p = p->parent())
    if (auto* c = p->object().Get<TinyShip3Controller>()) parent_controller = Ref<TinyShip3Controller>(*c);
}

void TinyShip3::OnEnable() {
  bool partners = parent_controller && parent_controller->isOtherPlayer;
  BaseTinyShip* ship = KZV::Ship::TinyShipOf(partners);
  // Integer division: a base of 100 gives 16, and a base below 6 gives 0. It is read on enabling,
  // so a later change of the ship's damage is not picked up until the next enable.
  damage = ship ? ship->baseDamageShip / 6 : 0;
}

void TinyShip3::EnableLaser() {
  // Stopping first keeps a single orientLaser running, however often this is called.
  StopLaser();
  StartRoutine(orientLaser());
}

void TinyShip3::StopLaser() {
  StopAllRoutines();
  m_target = {};
  ShowLine(laserRenderer.get(), false);
  ShowLine(outerLine.get(), false);
  if (transformSpark) transformSpark->object().SetActive(false);
  if (muzzleFlash) muzzleFlash->Stop();
}

Routine TinyShip3::orientLaser() {
  if (m_animator) m_animator->Play("StartLaser", 0, 0);
  for (;;) {
    // Picking takes a frame of its own; aiming and firing begin on the next one. While the list is
    // empty the routine simply waits.
    if (!m_target) {
      if (parent_controller && !parent_controller->visibleTargets.empty()) {
        auto& list = parent_controller->visibleTargets;
        m_target = list[static_cast<size_t>(Random::Range(0, static_cast<int>(list.size())))];
      }
    } else {
      float aim = AimAngle(transform().position(), m_target->position());
      // Leaving the allowed angle ends the routine for good, not just for this target; the beam
      // returns only through EnableLaser. With the default 120, a target straight below, at -180,
      // does this.
      if (std::fabs(aim) > limitAngle) {
        StopLaser();
        co_return;
      }
      angle2bullet = {0, 0, aim};
      transform().SetRotation(aim);
      activeLaser();
    }
    co_await NextFrame();
  }
}

// Relies on orientLaser having just turned the unit, since the ray goes along its own up
// direction.
void TinyShip3::activeLaser() {
  ShowLine(laserRenderer.get(), true);
  ShowLine(outerLine.get(), true);
  if (muzzleFlash) muzzleFlash->Play();
  std::array<PhysicsHit, 1> hit{};
  int n = Physics::Raycast(transform().position(), transform().up(), kUnitReach, hit, mask_);
  if (n > 0 && hit[0].collider) {
    Object& enemy = hit[0].collider->object();
    if (transformSpark) transformSpark->object().SetActive(true);
    // The beam sticks to whatever it struck, so an enemy that gets in the way becomes the new
    // target.
    m_target = Ref<Transform>(enemy.transform());
    // Damage follows the time scale: 16 at half speed strikes for 8, and at scale 0 for 0. The
    // rhythm counts frames, not seconds.
    if (Time::frame() % kTickFrames == 0)
      PlayerLinks::Damage(enemy, static_cast<int>(std::nearbyint(Time::scale() * static_cast<float>(damage))));
    // The line end and the spark are placed in the unit's local space, so the world hit point is
    // converted first.
    Vec2 local = transform().InverseTransformPoint(hit[0].point);
    SetLineEnd(laserRenderer.get(), local);
    SetLineEnd(outerLine.get(), local);
    if (transformSpark) transformSpark->SetLocalPosition(local);
  } else {
    // A miss refreshes the controller's list before dropping the target, so the next pick draws
    // from current enemies.
    if (parent_controller) parent_controller->FindVisibleObjects();
    m_target = {};
    ShowLine(laserRenderer.get(), false);
    ShowLine(outerLine.get(), false);
    if (transformSpark) transformSpark->object().SetActive(false);
    if (muzzleFlash) muzzleFlash->Stop();
  }
}

void TinyShip3::OnFrame() {
  if (centerPoint && centerPoint.get() != &transform())
    TurnAround(transform(), centerPoint->position(), kOrbitSpeed * Time::delta());
  // The orbit also turns the unit itself; without a target that turn is undone each frame to keep
  // it upright. With one, orientLaser sets the angle.
  if (!m_target) transform().SetRotation(0);
}

// The skill beam.

namespace KZV::Ship::Bullet {

void LaserPlayer::Describe(Fields& f) {
  f("sparkEffect", sparkEffect, kOptional)("lineLaser", lineLaser)("layermask", layermask)("defLocalPos", defLocalPos);
}

void LaserPlayer::OnWake() { mask_ = LayerMaskOf(layermask); }

void LaserPlayer::ActiveLaser(float seconds) { StartRoutine(ieActiveLaser(seconds)); }

// Strikes before the first wait and then once a frame, so the total depends on the frame rate: one
// second at 60 frames is about 60 strikes of damageLaser. Zero or negative seconds strike nothing
// and switch the object off straight away.
Routine LaserPlayer::ieActiveLaser(float seconds) {
  float t = seconds;
  while (t > 0) {
    CheckHitEnemy();
    co_await NextFrame();
    t -= Time::delta();
  }
  ResetStateLaser();
  object().SetActive(false);
}

void LaserPlayer::SetEnd(Vec2 local) {
  SetLineEnd(lineLaser.get(), local);
  if (sparkEffect) sparkEffect->SetLocalPosition(local);
}

void LaserPlayer::CheckHitEnemy() {
  // The ray goes along world up, whatever the beam's own rotation.
  int n = Physics::Raycast(transform().position(), {0, 1}, kSkillReach, resulthit, mask_);
  if (n <= 0 || !resulthit[0].collider) {
    ResetStateLaser();
    return;
  }
  // Only the height of the hit is kept; x is zeroed so that the line stays straight. The end is
  // moved even when no damage follows.
  localhitPos = {0, transform().InverseTransformPoint(resulthit[0].point).y};
  SetEnd(localhitPos);
  if (Time::scale() <= 0) return;  // a beam deals nothing while the fight stands still
  PlayerLinks::Damage(resulthit[0].collider->object(), damageLaser);
}

void LaserPlayer::ResetStateLaser() { SetEnd(defLocalPos); }

}  // namespace KZV::Ship::Bullet

// The visual that circles and points.

void Tiny3AutoRotate::OnWake() { point = Ref<Transform>(transform().parent() ? *transform().parent() : transform()); }

void Tiny3AutoRotate::OnFrame() {
  // The step has no time factor, so the circling speed follows the frame rate.
  if (point && point.get() != &transform()) TurnAround(transform(), point->position(), kAutoRotateStep);
  LevelManager* level = LevelManager::instance.get();
  if (!level) return;
  auto& list = level->listEnemy;
  // Needs a non-empty list, which both callers check.
  auto pick = [&] { target = list[static_cast<size_t>(Random::Range(0, static_cast<int>(list.size())))]; };
  if (!target) {
    if (!list.empty()) pick();
    return;
  }
  bool listed =
      std::any_of(list.begin(), list.end(), [this](const Ref<Transform>& r) { return r.get() == target.get(); });
  // A target that has left the level's list is replaced within the same frame. If the list is
  // empty the old one is kept, and pointed at for as long as its reference holds.
  if (!listed && !list.empty()) pick();
  // Replaces the rotation that the circling step has just added, so it must come after it.
  if (target) transform().SetRotation(AimAngle(transform().position(), target->position()));
}

SW_COMPONENT(TinyShip3);
SW_COMPONENT(Tiny3AutoRotate);
namespace KZV::Ship::Bullet {
SW_COMPONENT(LaserPlayer);
}

}  // namespace sw
