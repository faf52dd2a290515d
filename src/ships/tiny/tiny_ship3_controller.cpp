/*
 * Switches laser units on and off according to a repeated scan for enemies in a cone ahead of the
 * escort. The scan routine refills `visibleTargets` before each decision, and an empty list leaves
 * the units off until the next scan. The rank-B skill replaces that cycle with its own beams for a
 * fixed time, and StopFire ends both kinds of fire.
 */
#include "ships/tiny/tiny_ship3_controller.hpp"

#include <cmath>

#include "foundation/data/general_data.hpp"
#include "foundation/state/static_variable.hpp"
#include "platform/content/fields.hpp"
#include "platform/content/registry.hpp"
#include "platform/physics/collider.hpp"
#include "ships/tiny/tiny3_lasers.hpp"

namespace sw::KZV::Ship::TinyShip {

namespace {
constexpr float kScanRest = 0.65f, kBeamSeconds = 1.5f;    // seconds
constexpr float kSkillBeamSeconds = 6, kSkillSeconds = 7;  // seconds
constexpr float kScreenTop = 5;                            // units; the scan ignores enemies above it
constexpr float kScreenHalfHeight = 5;                     // units; the band is the view's aspect times it
constexpr float kDegrees = 57.29578f;
}  // namespace

void TinyShip3Controller::Describe(Fields& f) {
  BaseTinyShip::Describe(f);
  f("childs", childs)("viewAngle", viewAngle)("radius", radius)("laserSkillrankB", laserSkillrankB);
}

void TinyShip3Controller::OnWake() {
  BaseTinyShip::OnWake();
  targetMask = Physics::Mask({"Enemy"});
  // Ranges of 4 by 8 give 4 / 8 * 5 = 2.5 units either side of the centre. The check keeps a zero
  // height out of the division.
  limitX = GeneralData::ScreenRangeY > 0 ? GeneralData::ScreenRangeX / GeneralData::ScreenRangeY * kScreenHalfHeight
                                         : GeneralData::ScreenRangeX;
  // Rounded to the nearest whole number, not cut off: a base of 104 gives 14.86 and so 15.
  damageSkillRankB = static_cast<int>(std::nearbyint(static_cast<float>(baseDamageShip) / kSkillDivisor));
}

void TinyShip3Controller::OnEnable() {
  BaseTinyShip::OnEnable();
  ResumeFire();
  for (auto& beam : laserSkillrankB)
    if (beam) beam->damageLaser = damageSkillRankB;
}

void TinyShip3Controller::HideSkillBeams() {
  for (auto& beam : laserSkillrankB)
    if (beam) beam->object().SetActive(false);
}

void TinyShip3Controller::OnDisable() {
  // The units too, so that a ship switched back in shows no beam left from before.
  StopFire();
}

void TinyShip3Controller::StopFire() {
  StopAllRoutines();
  for (auto& unit : childs)
    if (unit) unit->StopLaser();
  HideSkillBeams();
}

void TinyShip3Controller::ResumeFire() {
  StopRoutine(fire_);  // never two scan cycles at once
  fire_ = StartRoutine(threadFire());
}

Routine TinyShip3Controller::threadFire() {
  co_await Seconds(StaticVariable::delayReady);
  for (;;) {
    // The scan only adds the enemies it sees, so without this the list would keep those of earlier
    // cycles.
    visibleTargets.clear();
    FindVisibleObjects();
    if (!visibleTargets.empty()) {
      for (auto& unit : childs)
        if (unit) unit->EnableLaser();
      co_await Seconds(kBeamSeconds);
      for (auto& unit : childs)
        if (unit) unit->StopLaser();
    }
    // A cycle with targets takes 1.5 + 0.65 = 2.15 s, an empty one 0.65 s.
    co_await Seconds(kScanRest);
  }
}

void TinyShip3Controller::FindVisibleObjects() {
  Vec2 here = transform().position();
  amount = Physics::OverlapCircle(here, radius, listCollider, targetMask);
  Vec2 up = transform().up();
  for (int i = 0; i < amount; ++i) {
    Transform& t = listCollider[static_cast<size_t>(i)]->object().transform();
    Vec2 p = t.position();
    if (p.y < kScreenTop && std::fabs(p.x) < limitX) {
      Vec2 to = (p - here).Normalized();
      // The dot product of two unit vectors is the cosine of the angle between them. The clamp
      // matters because rounding can push it just past 1, where `acos` gives NaN.
      float cosine = Clamp(up.x * to.x + up.y * to.y, -1.f, 1.f);
      // Half the width lies on each side, 60 degrees for 120. An enemy 3 right and 4 up of an
      // upright escort has cosine 0.8, about 37 degrees, and is kept.
      if (std::acos(cosine) * kDegrees < viewAngle / 2) visibleTargets.emplace_back(t);
    } else {
      // Matters when the list was not cleared before the call: an enemy that has left the band is
      // taken out again.
      std::erase_if(visibleTargets, [&t](const Ref<Transform>& r) { return r.get() == &t; });
    }
  }
}

void TinyShip3Controller::UseSkillRankB() {
  BaseTinyShip::UseSkillRankB();
  StopFire();
  StartRoutine(ieSkillRankB());
}

Routine TinyShip3Controller::ieSkillRankB() {
  for (auto& beam : laserSkillrankB)
    if (beam) {
      // HideSkillBeams leaves the beams' objects inactive, so they are switched on before the beam
      // is started.
      beam->object().SetActive(true);
      beam->ActiveLaser(kSkillBeamSeconds);
    }
  // One second longer than the time given to the beams, so normal fire does not return the moment
  // that time is up.
  co_await Seconds(kSkillSeconds);
  ResumeFire();
}

SW_COMPONENT(TinyShip3Controller);

}  // namespace sw::KZV::Ship::TinyShip
