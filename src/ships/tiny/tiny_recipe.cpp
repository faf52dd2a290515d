/*
 * Holds the firing steps that several escorts share, as free functions and routines that get their
 * guns, timings and callbacks from the caller. A ship builds a plan, hands it to the skill routine
 * with a volley callback, and gets its normal fire back through ResumeFire when the run ends.
 */
#include "ships/tiny/tiny_recipe.hpp"

#include "battle/player/base_tiny_ship.hpp"
#include "foundation/state/static_variable.hpp"
#include "platform/content/pool.hpp"
#include "platform/core/random.hpp"
#include "platform/core/transform.hpp"
#include "platform/physics/physics.hpp"

namespace sw::KZV::Ship::TinyShip {

void Volley(const Template& bullet, const std::vector<Ref<Transform>>& points, Aim aim, int guns) {
  if (!bullet) return;
  // `guns` is an upper limit: 2 with three points uses the first two, and 2 with one point uses
  // that one. An empty point still takes up its place in the count.
  size_t n = guns < 0 ? points.size() : std::min(points.size(), static_cast<size_t>(guns));
  for (size_t i = 0; i < n; ++i) {
    Transform* gun = points[i].get();
    if (!gun) continue;
    switch (aim.kind) {
      case Aim::Kind::Up:
        Pool::Spawn(bullet, gun->position(), 0);
        break;
      case Aim::Kind::Gun:
        Pool::Spawn(bullet, gun->position(), gun->rotation());
        break;
      case Aim::Kind::Fan:
        for (float a : aim.fan) Pool::Spawn(bullet, gun->position(), a);
        break;
      case Aim::Kind::Random:
        Pool::Spawn(bullet, gun->position(), static_cast<float>(Random::Range(aim.lo, aim.hi)));
        break;
    }
  }
}

SkillPlan AtDamage(SkillPlan plan, int baseDamage, int skillDivisor, int normalDivisor) {
  // Whole-number division: a base of 101 with divisors 2 and 4 gives 50 and 25. Neither divisor
  // may be 0.
  plan.skillDamage = baseDamage / skillDivisor;
  plan.normalDamage = baseDamage / normalDivisor;
  return plan;
}

// The plan and callbacks are taken by value because the routine outlives the caller's locals; the
// ship is held by reference and must outlive the run.
Routine SkillRun(BaseTinyShip& ship, SkillPlan plan, std::function<void()> volley, std::function<void()> done) {
  ship.damage1Bullet = plan.skillDamage;
  for (int v = 0; v < plan.volleys; ++v) {
    if (plan.waitFirst) co_await Seconds(plan.gap);
    volley();
    if (!plan.waitFirst) co_await Seconds(plan.gap);
  }
  if (plan.rest > 0) co_await Seconds(plan.rest);
  if (done) done();
  // The normal damage goes back before fire resumes, so that normal fire does not start at the
  // skill's damage.
  ship.damage1Bullet = plan.normalDamage;
  ship.ResumeFire();
}

uint32_t LayerMaskOf(const std::vector<std::string>& names) {
  uint32_t mask = 0;
  for (auto& n : names) mask |= Physics::Mask({n});
  return mask;
}

Routine FireLoop(float gap, std::function<void()> volley) {
  co_await Seconds(StaticVariable::delayReady);
  for (;;) {
    volley();
    co_await Seconds(gap);
  }
}

}  // namespace sw::KZV::Ship::TinyShip
