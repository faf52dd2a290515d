// The part health of boss 5: each breakable part and the body carry one.
#pragma once

#include "bosses/campaign/common/boss_part_health.hpp"

namespace sw::Boss4::Manager {

// Boss 4's part health with three changes: a part is closed to damage until its weapon first fires, a break
// shakes the camera with fixed values, and every break kicks the boss body toward the middle of the screen and
// back; the break goes to the listener at once (OnStopFire) and again once the body is back (OnDestroyWeapon).
class Boss5_HealthManager : public BossPartHealth {
 public:
  static constexpr float kShakeSeconds = 0.6f, kShakeMagnitude = 0.6f, kShakePower = 0.2f;
  // Boss 4's break with the fixed shake, and the tilt as the boss's own step after the blast.
  static const BossPartRule kRule;
  static constexpr float kPushDistance = 1;  // world units toward the middle
  static constexpr float kTiltAngle = 7;     // degrees
  static constexpr float kTiltSeconds = 0.7f, kBackTurnSeconds = 0.7f, kBackMoveSeconds = 1;

  Boss5_HealthManager() {
    isHurt = false;
    transitionInDuration = 0.02f;
    transitionOutDuration = 0.18f;
  }
  void Describe(Fields& f) override;

  Ref<Transform> mainBossTransform;  // the body that the tilt moves; the body sets it on parts that lack it
  float DefaultAngle = 0;            // degrees, 0 to 360: the body's angle when the latest tilt began

 protected:
  int CalculateHealth() override { return EndlessArenaOrCut(); }
  void BossStep() override { RotateEffectExplosion(); }
  const BossPartRule& Rule() const override { return kRule; }
  void TellListener() override { WeaponListesner->OnStopFire(); }

 private:
  void RotateEffectExplosion();
  void RotateEffectBack(Vec2 p);
};

}  // namespace sw::Boss4::Manager
