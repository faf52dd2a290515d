// The stream turret: a medium enemy that carries the follower stream weapon under its nose and swings the whole
// stream onto the player's ship as it turns.
#pragma once

#include "platform/engine.hpp"

namespace sw {

class Body;
class ParticleSystem;
class mEnemy16_weapon;

// Takes a stream weapon from the pool at every enabling, eases its body toward the ship within ±`limitAngle`,
// pours a stream every `delayShot` seconds and hands the weapon back when it is disabled.
class MediumEnemy16 : public Component {
 public:
  static constexpr float kRoamMin = 0.8f, kRoamMax = 1.1f;  // units a second
  static constexpr float kFirstWait = 1.5f;                 // seconds
  // The pause after each stream, by difficulty: hard's for any value but normal and crazy.
  static float DelayShotFor(int difficulty);

  void Describe(Fields& f) override;

  Ref<ParticleSystem> Muzzle;
  Ref<Transform> m_transform;
  Ref<Body> m_rigid;
  AnimationCurve _curve;  // the ease of a roaming step of its own; its roaming is the enemy's, so none is taken
  float delayShot = 2;    // seconds
  Template weapon_laser;
  Ref<mEnemy16_weapon> weapon_script;
  Ref<Transform> m_target;
  float rotateSpeed = 1.5f;  // share of the remaining turn a second
  float limitAngle = 20;     // degrees either way

 protected:
  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Routine OnShooting();
  Routine DelayMoveRandom();
  Routine rotate();
};

}  // namespace sw
