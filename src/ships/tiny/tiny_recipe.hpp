// What the escorts share in their fire: volleys spawned from a row of gun points, and the rank-B skill that
// fires a run of volleys at its own per-bullet damage before normal fire resumes.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "platform/content/templates.hpp"
#include "platform/core/ref.hpp"
#include "platform/core/routine.hpp"

namespace sw {
class Transform;
}

namespace sw::KZV::Ship::TinyShip {

class BaseTinyShip;

// How a volley's bullets are turned, in world degrees.
struct Aim {
  enum class Kind { Up, Gun, Fan, Random };
  Kind kind = Kind::Up;
  std::span<const float> fan{};  // Fan: one bullet per angle, in order
  int lo = 0, hi = 0;            // Random: a whole number from lo up to but excluding hi, drawn per bullet

  static Aim Up() { return {}; }
  static Aim Gun() { return {Kind::Gun}; }
  static Aim Fan(std::span<const float> angles) { return {Kind::Fan, angles}; }
  static Aim Random(int lo, int hi) { return {Kind::Random, {}, lo, hi}; }
};

// Spawns `bullet` from the first `guns` points in array order (every point when `guns` is negative).
void Volley(const Template& bullet, const std::vector<Ref<Transform>>& points, Aim aim, int guns = -1);

// The rank-B skill's run: `volleys` volleys `gap` seconds apart, at the skill's per-bullet damage.
struct SkillPlan {
  int skillDamage = 0, normalDamage = 0;
  int volleys = 0;
  float gap = 0;           // seconds after each volley (before it, with waitFirst)
  float rest = 0;          // seconds after the last volley's wait
  bool waitFirst = false;  // the first volley comes after one gap, and nothing waits after the last
};

// The plan at a ship's damage: its base damage divided by the skill's divisor for the run and by normal fire's
// divisor for after it.
SkillPlan AtDamage(SkillPlan plan, int baseDamage, int skillDivisor, int normalDivisor);

// Sets the skill's damage, fires the plan, runs `done` (when set), puts the normal damage back and resumes
// normal fire.
Routine SkillRun(BaseTinyShip& ship, SkillPlan plan, std::function<void()> volley, std::function<void()> done = {});

// The mask of the named physics layers.
uint32_t LayerMaskOf(const std::vector<std::string>& names);

// Normal fire's endless loop after the ready delay: a volley, then `gap` seconds.
Routine FireLoop(float gap, std::function<void()> volley);

}  // namespace sw::KZV::Ship::TinyShip
