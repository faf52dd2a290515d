/*
 * Fires projectiles through the shared volley and skill routines and adds a tweened sweep of the
 * guns for the rank-B skill. The tweens run apart from the routines and never end by themselves,
 * so both StopFire and the end of the skill straighten the guns.
 */
#include "ships/tiny/tiny_ship4_controller.hpp"

#include "platform/content/fields.hpp"
#include "platform/content/registry.hpp"
#include "platform/tween/tween.hpp"
#include "ships/tiny/tiny_recipe.hpp"

namespace sw::KZV::Ship::TinyShip {

namespace {
constexpr float kFireGap = 1;                         // seconds between pairs
constexpr float kSweepAngle = 35, kSweepSeconds = 1;  // degrees either side, seconds a way
constexpr SkillPlan kSkill{.volleys = 40, .gap = 0.1f};
}  // namespace

void TinyShip4Controller::Describe(Fields& f) {
  BaseTinyShip::Describe(f);
  f("FirePoints", FirePoints)("prefab_projectile", prefab_projectile);
}

void TinyShip4Controller::OnEnable() {
  BaseTinyShip::OnEnable();
  ResumeFire();
}

void TinyShip4Controller::StraightenGuns() {
  for (auto& gun : FirePoints)
    if (gun) {
      // Killed before the rotation is set, or a running sweep would turn the gun away again.
      Tween::Kill(*gun);
      gun->SetRotation(0);
    }
}

void TinyShip4Controller::StopFire() {
  StopAllRoutines();
  StraightenGuns();
}

void TinyShip4Controller::ResumeFire() {
  StopRoutine(fire_);  // never two fire loops at once
  fire_ = StartRoutine(FireLoop(kFireGap, [this] { Volley(prefab_projectile, FirePoints, Aim::Up(), 2); }));
}

void TinyShip4Controller::UseSkillRankB() {
  BaseTinyShip::UseSkillRankB();
  // Has to come before the sweep and the new routine, since it would end both.
  StopFire();
  for (size_t g = 0; g < 2 && g < FirePoints.size(); ++g) {
    if (!FirePoints[g]) continue;
    // The guns mirror each other: the first goes from -35 to 35, the second from 35 to -35, and
    // both pass 0 halfway.
    float from = g == 0 ? -kSweepAngle : kSweepAngle;
    FirePoints[g]->SetRotation(from);
    Tween::Rotate(*FirePoints[g], -from, kSweepSeconds).Ease(Easing::Linear).Loop(Tween::kEndless, LoopKind::Yoyo);
  }
  SkillPlan plan = kSkill;
  // Both values are the current damage, so the shared run leaves `damage1Bullet` as it was. Its 40
  // volleys at 0.1 s take about 4 s, two sweeps there and back.
  plan.skillDamage = plan.normalDamage = damage1Bullet;
  StartRoutine(SkillRun(
      *this, plan, [this] { Volley(prefab_projectile, FirePoints, Aim::Gun()); }, [this] { StraightenGuns(); }));
}

SW_COMPONENT(TinyShip4Controller);

}  // namespace sw::KZV::Ship::TinyShip
