// The submarine: a path enemy that surfaces and fires homing rockets in pairs from two tubes.
#pragma once

#include <vector>

#include "battle/recipes/by_difficulty.hpp"

namespace sw {

class AudioSource;
class Body;
class Enemy;

namespace KZV::App::Enemys {

// The submarine's weapon: while its attack window is open it launches waves of rocket pairs.
class Submarine : public Component {
 public:
  static const ByDifficulty<int> kPairs;
  static const ByDifficulty<float> kWavePause;                  // seconds
  static constexpr float kTubeGap = 0.3f, kPairGap = 0.5f;      // seconds
  static constexpr float kFirstWaitMin = 1, kFirstWaitMax = 2;  // seconds

  void Describe(Fields& f) override;

  Template rocketPrefab;
  std::vector<Ref<Transform>> firePoint;
  int maxBulletSpawn = 1;
  float delaySpawn2Tube = kTubeGap;
  float delayWaveAttack = 3;
  float delaySpawnBullet = kPairGap;
  Ref<Enemy> m_enemy;

  void StartAttack();
  void StopAttack() { StopAllRoutines(); }
  void ResetParameter();

 protected:
  void OnWake() override;
  void OnEnable() override { ResetParameter(); }
  void OnDisable() override { StopAllRoutines(); }

 private:
  Routine CorouAttack();
  void Launch(size_t tube);
};

// A submarine rocket: it rises out of its tube, leans away from the player's ship, then flies off homing on it
// for a while and coasts on. It is destroyed when it hits a ship, or 5 s after its homing ends.
class RocketSubmarine : public Component {
 public:
  static constexpr int kLeanRightMin = 20, kLeanRightMax = 24;  // degrees, launched right of the ship
  static constexpr int kLeanLeftMin = -25, kLeanLeftMax = -21;  // degrees, launched left of it
  static constexpr float kGrowSeconds = 3, kIgnitionWait = 0.3f, kCoastSeconds = 5;
  static constexpr float kQuarterTurn = -90;   // degrees: the body flies along its right axis after this turn
  static constexpr float kTurnFactorStep = 2;  // taken off the turn factor each frame
  static constexpr const char* kExplosion = "Explosion_Small";

  void Describe(Fields& f) override;

  Ref<Body> myRigid;
  float moveSpeed = -6;  // negative: the body flies tail-first along its right axis toward the ship
  float startrotateSpeed = 400;
  float minrotateSpeed = 100;
  float timeHoming = 1.5f;
  int BulletDamage = 30;
  AnimationCurve curveSpawn;
  float durationSpawn = 0.6f;
  float delayRotate = 0.2f;
  float targetScale = 1;
  Ref<Transform> rocket;
  Ref<Transform> targetSpawn;
  Ref<AudioSource> sound_launch;

  // A contact of the flying body.
  void Hit(Collider& other);
  // The lean chosen at the last rise, in degrees.
  float lean() const { return lean_; }

 protected:
  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void StartSpawn();
  void Launch();
  Routine Homing();

  float lean_ = 0;
};

// Passes the contacts of a rocket's flying body, which carries the collider, to the rocket.
class RocketSubmarineBody : public Component {
 public:
  void Describe(Fields& f) override;
  Ref<RocketSubmarine> owner;  // set by the rocket

 protected:
  void OnTriggerEnter(Collider& other) override {
    if (owner) owner->Hit(other);
  }
};

}  // namespace KZV::App::Enemys
}  // namespace sw
