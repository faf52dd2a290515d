/*
 * Runs the normal fire and the rank-B skill of three escorts. On enable each one sets its damage
 * per bullet from `baseDamageShip` and then starts its fire loop through `ResumeFire`. A skill
 * first stops the component's routines and then starts one of its own, so normal fire and skill do
 * not overlap. Ships 5 and 8 hand a `SkillPlan` and a volley callback to `SkillRun`; ship 6 runs
 * its own routine, which puts back the normal damage and restarts the fire itself.
 */
#include "ships/tiny/tiny_ships_568.hpp"

#include "foundation/effects/my_spawn_particle.hpp"
#include "foundation/state/static_variable.hpp"
#include "platform/content/fields.hpp"
#include "platform/content/registry.hpp"
#include "ships/tiny/tiny_recipe.hpp"

namespace sw::KZV::Ship::TinyShip {

namespace {
constexpr int kShip5Burst = 8;
constexpr float kShip5Gap = 0.08f, kShip5Rest = 1;  // seconds
constexpr SkillPlan kShip5Skill{.volleys = 50, .gap = 0.08f, .rest = 0.5f};
constexpr float kShip5Fan[] = {-25, 0, 25};

// The skill lasts 5.5 s against the 5 passed to the emitters' `Play`, so they are hidden half a
// second after that figure, not right on it.
constexpr float kShip6Period = 3.2f, kShip6SkillEmit = 5, kShip6SkillSeconds = 5.5f;

constexpr float kShip8Gap = 0.8f;
constexpr float kShip8SkillMultiplier = 1.5f;
constexpr SkillPlan kShip8Skill{.volleys = 30, .gap = 0.12f};
// With the end excluded, the whole-degree angles run from -15 to 14.
constexpr int kShip8MinAngle = -15, kShip8AngleEnd = 15;  // whole degrees, the end excluded
}  // namespace

// Ship 5.

void TinyShip5Controller::Describe(Fields& f) {
  BaseTinyShip::Describe(f);
  f("bulletPrefab", bulletPrefab)("bulletSkillPrefab", bulletSkillPrefab)("firePointNormal", firePointNormal);
}

void TinyShip5Controller::OnEnable() {
  BaseTinyShip::OnEnable();
  damage1Bullet = baseDamageShip / kNormalDivisor;
  ResumeFire();
}

void TinyShip5Controller::ResumeFire() {
  StopRoutine(fire_);  // never two fire loops at once
  fire_ = StartRoutine(ieStartFire());
}

// The ready delay is waited once per start, so it also comes again after each `ResumeFire`. The
// gap follows the last volley of a burst too: one cycle takes 8 * 0.08 + 1 = 1.64 s.
Routine TinyShip5Controller::ieStartFire() {
  co_await Seconds(StaticVariable::delayReady);
  for (;;) {
    for (int v = 0; v < kShip5Burst; ++v) {
      Volley(bulletPrefab, firePointNormal, Aim::Gun());
      co_await Seconds(kShip5Gap);
    }
    co_await Seconds(kShip5Rest);
  }
}

void TinyShip5Controller::UseSkillRankB() {
  BaseTinyShip::UseSkillRankB();
  // Must come before the skill starts: `StopFire` stops all routines of this component and would
  // end the new skill run as well.
  StopFire();
  SkillPlan plan = AtDamage(kShip5Skill, baseDamageShip, kSkillDivisor, kNormalDivisor);
  StartRoutine(SkillRun(*this, plan, [this] { Volley(bulletSkillPrefab, firePointNormal, Aim::Fan(kShip5Fan)); }));
}

// Ship 6.

void TinyShip6Controller::Describe(Fields& f) {
  BaseTinyShip::Describe(f);
  f("particleSmokeAcid", particleSmokeAcid)("particleSkillRankB", particleSkillRankB);
}

void TinyShip6Controller::OnEnable() {
  BaseTinyShip::OnEnable();
  damage1Bullet = baseDamageShip / kNormalDivisor;
  ResumeFire();
}

void TinyShip6Controller::HideSkillEmitters() {
  for (auto& e : particleSkillRankB)
    if (e) e->object().SetActive(false);
}

// Stopping the routines can cut `ieSkillRankB` off in its wait, before it hides its emitters, so
// they are hidden here too. `OnDisable` relies on this as well.
void TinyShip6Controller::StopFire() {
  StopAllRoutines();
  HideSkillEmitters();
}

void TinyShip6Controller::ResumeFire() {
  StopRoutine(fire_);
  fire_ = StartRoutine(FireLoop(kShip6Period, [this] {
    for (auto& e : particleSmokeAcid)
      if (e) e->Play();
  }));
}

void TinyShip6Controller::UseSkillRankB() {
  BaseTinyShip::UseSkillRankB();
  StopFire();
  StartRoutine(ieSkillRankB());
}

// Raises the damage for the time of the skill. With `baseDamageShip` 130 a bullet goes from 130 /
// 13 = 10 to 130 / 10 = 13 and back to 10 before the normal fire resumes.
Routine TinyShip6Controller::ieSkillRankB() {
  damage1Bullet = baseDamageShip / kSkillDivisor;
  for (auto& e : particleSkillRankB)
    if (e) {
      // The emitter's object has to be active before it is played, because `HideSkillEmitters`
      // left it switched off after the last skill.
      e->object().SetActive(true);
      e->Play(kShip6SkillEmit);
    }
  co_await Seconds(kShip6SkillSeconds);
  HideSkillEmitters();
  damage1Bullet = baseDamageShip / kNormalDivisor;
  ResumeFire();
}

// Ship 8.

void TinyShip8Controller::Describe(Fields& f) {
  BaseTinyShip::Describe(f);
  f("bulletPrefab", bulletPrefab)("firePoints", firePoints);
}

void TinyShip8Controller::OnEnable() {
  BaseTinyShip::OnEnable();
  damage1Bullet = baseDamageShip;
  ResumeFire();
}

void TinyShip8Controller::ResumeFire() {
  StopRoutine(fire_);
  fire_ = StartRoutine(FireLoop(kShip8Gap, [this] { Volley(bulletPrefab, firePoints, Aim::Gun()); }));
}

void TinyShip8Controller::UseSkillRankB() {
  BaseTinyShip::UseSkillRankB();
  StopFire();
  SkillPlan plan = kShip8Skill;
  // Ship 8 does not divide its base among bullets: a base of 10 gives 10 in normal fire and 15 in
  // the skill.
  plan.skillDamage = RoundToInt(static_cast<float>(baseDamageShip) * kShip8SkillMultiplier);
  plan.normalDamage = baseDamageShip;
  StartRoutine(
      SkillRun(*this, plan, [this] { Volley(bulletPrefab, firePoints, Aim::Random(kShip8MinAngle, kShip8AngleEnd)); }));
}

SW_COMPONENT(TinyShip5Controller);
SW_COMPONENT(TinyShip6Controller);
SW_COMPONENT(TinyShip8Controller);

}  // namespace sw::KZV::Ship::TinyShip
