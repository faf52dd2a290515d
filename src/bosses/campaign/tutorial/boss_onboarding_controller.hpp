// The boss that closes the first-run tutorial: it flies in, fires while it drifts, rises and sweeps the screen
// with a laser that the ship cannot survive.
#pragma once

#include <vector>

#include "platform/engine.hpp"

namespace sw::Boss4::Manager {

class BOSS_Onboarding_SmallGun;
class BOSS_Onboarding_MainCannon;
class BOSS_Onboarding_CannonAirm;

// Plays the boss's fixed script and hurts a ship that touches it.
class BOSS_Onboarding_Controller : public Component {
 public:
  static constexpr float kStartDelay = 0.5f;  // seconds from the first frame to the villain's line
  static constexpr Vec2 kArrival{0, 3.5f};
  static constexpr float kArrivalSeconds = 8;
  static constexpr float kHoverDepth = 0.1f, kHoverSpeed = 0.2f;  // local units, units a second
  static constexpr float kDriftTurn = 5;                          // degrees, left positive
  static constexpr float kDriftNearX = 1, kDriftFarX = 1.5f, kDriftLowY = 3, kDriftHighY = 4;
  static constexpr int kDriftLegs = 2;  // legs counted before the rise (the last left leg ends it)
  static constexpr Vec2 kRise{0, 5};
  static constexpr float kRiseSeconds = 6.5f;
  static constexpr float kPilotLineDecay = 2, kSweepDelay = 2;
  static constexpr Vec2 kSweepStart{-1.5f, 5};
  static constexpr float kSweepStartTurn = -15, kSweepStartSeconds = 4.5f;
  static constexpr float kSweepEndX = 1.5f, kSweepEndTurn = 20, kSweepSeconds = 3;
  static constexpr int kContactDamage = 1000;
  static constexpr int kContactEveryFrames = 3;

  void Describe(Fields& f) override;

  Ref<BOSS_Onboarding_SmallGun> SmallGunLeft, SmallGunRight;
  Ref<BOSS_Onboarding_MainCannon> MainCannon;
  std::vector<Ref<BOSS_Onboarding_CannonAirm>> CannonAirms;
  Ref<Transform> m_transform;
  Ref<Transform> container_transform;
  int iState = 0;
  float minMoveSpeedDuration = 4;     // seconds
  float maxMoveSpeedDuration = 6.5f;  // seconds

 protected:
  void OnWake() override;
  void OnStart() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerStay(Collider& other) override;

 private:
  Routine Begin();
  void Appear();
  void HoverTo(float y);
  void SmallGunFire();
  void MoveLeft();
  void MoveRight();
  void CheckState();
  void FinalSate();
  void LaserFire();
  void SweepRight();
  void SweepBack();
  float DriftSeconds() const;
  void Hit(Collider& other);
};

}  // namespace sw::Boss4::Manager
