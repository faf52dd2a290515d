/*
 * Keeps four routines going beside the fire: one scans the screen every frame, one picks a target
 * for each gun every second, and one per gun turns it towards its pick. They share `listEnemys`,
 * `cntEnemyHit` and `targetRotate`. Fire only reads the positions and rotations of the points
 * under its containers. Normal fire and the skill run are held by handles, so they can be stopped
 * alone.
 */
#include "ships/tiny/tiny_ship7_controller.hpp"

#include <cmath>

#include "foundation/data/general_data.hpp"
#include "foundation/state/static_variable.hpp"
#include "platform/content/fields.hpp"
#include "platform/content/pool.hpp"
#include "platform/content/registry.hpp"
#include "platform/core/time.hpp"
#include "platform/physics/collider.hpp"
#include "ships/tiny/tiny_recipe.hpp"

namespace sw::KZV::Ship::TinyShip {

namespace {
constexpr float kScanDelay = 0.1f, kChoicePeriod = 1, kTurnSpeed = 8;  // seconds; share a second
constexpr float kFireDelay = 0.1f, kFireGap = 0.1f;
constexpr float kFarthest = 100;  // units; enemies this far or farther are never chosen
constexpr float kDegrees = 57.29578f;
constexpr SkillPlan kSkill{.volleys = 100, .gap = 0.08f, .waitFirst = true};
}  // namespace

void TinyShip7Controller::Describe(Fields& f) {
  BaseTinyShip::Describe(f);
  f("bulletPrefab", bulletPrefab)("bulletSkillPrefab", bulletSkillPrefab)("trContainTiny", trContainTiny)(
      "containFirepoint", containFirepoint)("containFirepointSkill", containFirepointSkill)("defTarget", defTarget)(
      "layermask", layermask, kOptional);
}

void TinyShip7Controller::OnWake() {
  BaseTinyShip::OnWake();
  mask_ = LayerMaskOf(layermask);
  // The routines index entries 0 and 1 without a check, so each list is brought to two; missing
  // entries become empty references.
  trContainTiny.resize(2), containFirepoint.resize(2), containFirepointSkill.resize(2), defTarget.resize(2);
}

void TinyShip7Controller::OnEnable() {
  BaseTinyShip::OnEnable();
  damage1Bullet = baseDamageShip / kNormalDivisor;
  // Has to come before the turning routines start, as it gives `targetRotate` its two entries.
  targetRotate = defTarget;
  ResumeFire();
  StartRoutine(ieRotateToTarget(0, kTurnSpeed));
  StartRoutine(ieRotateToTarget(1, kTurnSpeed));
  StartRoutine(ieCheckEnemyInRange());
  StartRoutine(ieLoopCheck());
}

void TinyShip7Controller::StopFire() {
  // Stops just these two routines; StopAllRoutines would also end the scan and the turning.
  StopRoutine(corouNormalFire);
  StopRoutine(corouSkillRankB);
}

void TinyShip7Controller::ResumeFire() {
  StopRoutine(corouNormalFire);  // never two fire loops at once
  corouNormalFire = StartRoutine(ieStartFire());
}

void TinyShip7Controller::UseSkillRankB() {
  BaseTinyShip::UseSkillRankB();
  StopFire();
  // A base of 100 gives 8 a bullet during the run and 6 after it.
  SkillPlan plan = AtDamage(kSkill, baseDamageShip, kSkillDivisor, kNormalDivisor);
  corouSkillRankB =
      StartRoutine(SkillRun(*this, plan, [this] { FireFromChildren(bulletSkillPrefab, containFirepointSkill); }));
}

Routine TinyShip7Controller::ieCheckEnemyInRange() {
  co_await Seconds(kScanDelay);
  Vec2 box{2 * GeneralData::ScreenRangeX, 2 * GeneralData::ScreenRangeY};
  for (;;) {
    // The cast has length 0, so it finds what overlaps the box round the origin, at most the ten
    // hits the array holds.
    cntEnemyHit = Physics::BoxCast({0, 0}, box, 0, {0, 1}, 0, listEnemys, mask_);
    co_await NextFrame();
  }
}

void TinyShip7Controller::CheckEnemyNearst(int gun) {
  size_t i = static_cast<size_t>(gun);
  // Set first, so the default stays when no enemy qualifies.
  targetRotate[i] = defTarget[i];
  if (!trContainTiny[i]) return;
  float best = kFarthest;
  for (int k = 0; k < cntEnemyHit; ++k) {
    const PhysicsHit& hit = listEnemys[static_cast<size_t>(k)];
    // The hits come from the latest scan, and an enemy may have been switched off since then.
    if (!hit.collider || !hit.collider->enabledInWorld() || !hit.collider->object().activeInHierarchy()) continue;
    float d = (hit.point - trContainTiny[i]->position()).Length();
    // Strictly nearer, so the first of two equally near enemies is kept.
    if (d < best) {
      best = d;
      targetRotate[i] = Ref<Transform>(hit.collider->object().transform());
    }
  }
}

Routine TinyShip7Controller::ieLoopCheck() {
  for (;;) {
    CheckEnemyNearst(0);
    CheckEnemyNearst(1);
    co_await Seconds(kChoicePeriod);
  }
}

Routine TinyShip7Controller::ieRotateToTarget(int gun, float speed) {
  size_t i = static_cast<size_t>(gun);
  for (;;) {
    Transform* body = trContainTiny[i].get();
    Transform* aim = targetRotate[i].get();
    if (body && !aim) CheckEnemyNearst(gun);  // a destroyed target counts as gone
    aim = targetRotate[i].get();
    if (body && aim) {
      Vec2 d = (body->position() - aim->position()).Normalized();
      // The difference points from target to gun, and the 90 turns that into the rotation whose up
      // faces the target. A target straight above gives atan2(-1, 0) = -90, so 0; one straight to
      // the right gives 180 + 90 = 270.
      float wanted = std::atan2(d.y, d.x) * kDegrees + 90;
      // The share of the remaining angle to turn this frame: 8 / 60, about 0.13, at 60 frames a
      // second. The cap stops a frame longer than 0.125 s from overshooting.
      float t = Clamp(speed * Time::delta(), 0.f, 1.f);
      body->SetRotation(body->rotation() + DeltaAngle(body->rotation(), wanted) * t);
      // A target switched off is replaced at once, without waiting for the next one-second choice.
      if (!aim->object().activeInHierarchy()) CheckEnemyNearst(gun);
    }
    co_await NextFrame();
  }
}

void TinyShip7Controller::FireFromChildren(const Template& bullet, const std::vector<Ref<Transform>>& containers) {
  if (!bullet) return;
  for (auto& c : containers)
    if (c)
      for (Transform* point : c->children()) Pool::Spawn(bullet, point->position(), point->rotation());
}

Routine TinyShip7Controller::ieStartFire() {
  co_await Seconds(StaticVariable::delayReady);
  co_await Seconds(kFireDelay);
  for (;;) {
    FireFromChildren(bulletPrefab, containFirepoint);
    co_await Seconds(kFireGap);
  }
}

SW_COMPONENT(TinyShip7Controller);

}  // namespace sw::KZV::Ship::TinyShip
