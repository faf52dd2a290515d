/*
 * Runs normal fire and the rank-B skill as routines that take turns: the skill first stops every
 * routine, and the shared skill run calls ResumeFire at its end. Both fire the same bullet
 * template, normal fire straight up from two guns and the skill from all of them.
 */
#include "ships/tiny/tiny_ship2.hpp"

#include "foundation/state/static_variable.hpp"
#include "platform/content/fields.hpp"
#include "platform/content/registry.hpp"
#include "platform/core/random.hpp"
#include "ships/tiny/tiny_recipe.hpp"

namespace sw::KZV::Ship::TinyShip {

namespace {
constexpr float kMinPairGap = 0.1f, kMaxPairGap = 0.2f;  // seconds
constexpr SkillPlan kSkill{.volleys = 23, .gap = 0.08f};
constexpr int kSkillMinAngle = -20, kSkillEndAngle = 20;  // whole degrees, the end excluded
}  // namespace

void TinyShip2::Describe(Fields& f) {
  BaseTinyShip::Describe(f);
  f("bullet", bullet)("FirePoints", FirePoints)("fireRate", fireRate);
}

void TinyShip2::OnEnable() {
  BaseTinyShip::OnEnable();
  damage1Bullet = baseDamageShip / kNormalDivisor;
  ResumeFire();
}

void TinyShip2::ResumeFire() {
  StopRoutine(fire_);  // never two fire loops at once
  fire_ = StartRoutine(threadShoot());
}

Routine TinyShip2::threadShoot() {
  // Read once per start, so a change to `fireRate` counts from the next ResumeFire.
  float rest = fireRate;
  co_await Seconds(StaticVariable::delayReady);
  for (;;) {
    // Each pair is followed by 0.1 to 0.2 s, so with `fireRate` at 0.5 a full cycle takes 0.7 to
    // 0.9 s.
    for (int pair = 0; pair < 2; ++pair) {
      Volley(bullet, FirePoints, Aim::Up(), 2);
      co_await Seconds(Random::Range(kMinPairGap, kMaxPairGap));
    }
    co_await Seconds(rest);
  }
}

void TinyShip2::UseSkillRankB() {
  BaseTinyShip::UseSkillRankB();
  StopFire();
  // A base of 100 gives 50 a bullet during the run and 25 after it; 23 volleys at 0.08 s last
  // about 1.84 s.
  SkillPlan plan = AtDamage(kSkill, baseDamageShip, kSkillDivisor, kNormalDivisor);
  StartRoutine(
      SkillRun(*this, plan, [this] { Volley(bullet, FirePoints, Aim::Random(kSkillMinAngle, kSkillEndAngle)); }));
}

SW_COMPONENT(TinyShip2);

}  // namespace sw::KZV::Ship::TinyShip
