// The four ground robots: one on wheels that picks its wheel animation from the way its path runs, and three
// that walk and stand idle at the end of their path, each with its own fire pattern.
#pragma once

#include "enemies/ground/base_robot_controller.hpp"

namespace sw::KZV::App::Enemys {

// Wheels; each gun fires one shot every few seconds, the even guns first.
class Robot_1_Controller : public Base::BaseRobotController {
 public:
  static constexpr float kEvenFirstWait = 0.5f, kOddFirstWait = 2, kShotGap = 3;  // seconds

  void StartAttack() override;
  void StopAttack() override;
  void setMoveType() override;
  Routine ienumAttack(int index) override;
  Routine ie_GunRotate() override;

 protected:
  void OnWake() override;
};

// Walks; each gun fires bursts of three spread triples.
class Robot_2_Controller : public Base::BaseRobotController {
 public:
  static constexpr float kFirstWait = 0.5f, kShotGap = 0.45f, kRest = 2.6f;  // seconds
  static constexpr int kShots = 3;
  static constexpr float kJitter = 20, kSpread = 22;  // degrees

  void StartAttack() override;
  void StopAttack() override;
  void setMoveType() override;
  Routine ienumAttack(int index) override;
  Routine ie_GunRotate() override;

  int hashIdle = 0, hashWalk = 0;

 protected:
  void OnWake() override;
};

// Walks its path; every gun's routine fires from every fire point at once.
class Robot_3_Controller : public Base::BaseRobotController {
 public:
  static constexpr float kFirstWait = 0.5f, kRest = 3.6f;  // seconds

  void StartAttack() override;
  void StopAttack() override;
  void setMoveType() override {}
  void countGunBreak() override { CountBreak(false, true); }
  Routine ienumAttack(int index) override;
  Routine ie_GunRotate() override;

  int hashIdle = 0, hashWalk = 0;

 protected:
  void OnWake() override;
  void OnEnable() override { EnableStanding(hashIdle); }
  void OnStart() override { SubscribeBreaks(); }
};

// Holds its aim, flashes and pours a twin stream of twenty bullets, then turns again.
class Robot_4_Controller : public Base::BaseRobotController {
 public:
  static constexpr float kFirstWait = 0.5f, kFlash = 0.3f, kStreamGap = 0.01f, kRest = 1.2f;  // seconds
  static constexpr int kStream = 20;

  void Describe(Fields& f) override;
  void StartAttack() override;
  void StopAttack() override;
  void setMoveType() override {}
  void countGunBreak() override { CountBreak(false, false); }
  Routine ienumAttack(int index) override;
  Routine ie_GunRotate() override;

  int hashIdle = 0;
  Ref<ParticleSystem> MuzzleFlash;
  bool isRotate = false;

 protected:
  void OnWake() override;
  void OnEnable() override { EnableStanding(hashIdle); }
  void OnStart() override { SubscribeBreaks(); }
};

}  // namespace sw::KZV::App::Enemys
