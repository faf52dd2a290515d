// The steering missiles whose tuning all comes from their templates: one that homes, one that homes while it
// speeds up, and one that swerves at random.
#pragma once

#include "enemies/projectiles/damage_bullet_enemy.hpp"
#include "enemies/projectiles/hit_rule.hpp"

namespace sw {

class AudioSource;
class TrailRenderer;

// What the steering missiles share: their parts and flight tuning, a life timer that ends in the vanish, and a
// hit that shows the explosion, vanishes the missile, shakes the camera and hurts the ship.
class SteeringMissile : public DamageBulletEnemy {
 public:
  Ref<Body> m_rigid;
  Ref<Transform> m_transform;
  Ref<Object> m_explosion, m_renderer;
  Ref<TrailRenderer> m_trail;
  Ref<Collider> m_collider;
  float speed = 5;          // units a second
  float homingPower = 250;  // turn gain
  float decay = 1;          // seconds of the vanish sequence
  float lifeTime = 3;       // seconds
  Ref<AudioSource> audioEffect;

 protected:
  // The camera shake of a hit: seconds, magnitude and power.
  SteeringMissile(float shakeSeconds, float shakeMagnitude, float shakePower)
      : shakeSeconds_(shakeSeconds), shakeMagnitude_(shakeMagnitude), shakePower_(shakePower) {}
  void OnWake() override;
  void OnDisable() override;
  void OnTriggerEnter(Collider& other) override;

  Routine LifeTime(float seconds);
  virtual Routine disable() { return Vanish(Parts(), decay); }
  VanishParts Parts() const;

 private:
  float shakeSeconds_, shakeMagnitude_, shakePower_;
};

// Flies along its down axis and turns it toward its target for the homing time, then straight on. A hit shows
// its explosion, shakes the camera and vanishes it; the end of its life vanishes it without the explosion.
class BaseHomingMissile : public SteeringMissile {
 public:
  static constexpr float kShakeSeconds = 0.3f, kShakeMagnitude = 0.2f, kShakePower = 0.2f;

  BaseHomingMissile() : SteeringMissile(kShakeSeconds, kShakeMagnitude, kShakePower) {}
  void Describe(Fields& f) override;

  Ref<Transform> m_Target;      // the player's ship when the template leaves it unset
  float baseTimeHoming = 1.5f;  // seconds
  int damage = 35;
  float timeHoming = 1.5f;  // seconds left

 protected:
  void OnEnable() override;

 private:
  Routine Homing();
};

// Homes like the homing missile while it speeds up by `deltaSpeed` every homing frame (scaled by the time
// scale), and keeps the speed it has when the homing ends.
class BaseProjectileAddForce : public SteeringMissile {
 public:
  BaseProjectileAddForce()
      : SteeringMissile(BaseHomingMissile::kShakeSeconds, BaseHomingMissile::kShakeMagnitude,
                        BaseHomingMissile::kShakePower) {}
  void Describe(Fields& f) override;

  Ref<Transform> m_Target;
  float baseTimeHoming = 1.5f;  // seconds
  float deltaSpeed = 0.05f;     // units a second gained per homing frame
  int damage = 0;
  float timeHoming = 1.5f;  // seconds left
  float speedMove = 0;      // units a second now

 protected:
  void OnEnable() override;

 private:
  Routine Homing();
};

// Swerves one random way, at one random rate drawn for the flight, for a random time, then flies straight.
class BaseRandomMissile : public SteeringMissile {
 public:
  static constexpr int kDamageIndex = 2;
  static constexpr float kMinChangeSeconds = 0.2f;
  static constexpr float kMaxTurnShare = 0.5f;  // of the homing power, either way
  static constexpr float kVanishSeconds = 1;
  static constexpr float kShakeSeconds = 0.2f, kShakeMagnitude = 0.2f, kShakePower = 0.2f;

  BaseRandomMissile() : SteeringMissile(kShakeSeconds, kShakeMagnitude, kShakePower) {}
  void Describe(Fields& f) override;

  float baseChangeDirection = 1;  // seconds, the longest swerve
  float timeChangeDirection = 1;  // seconds of swerve left
  // `decay` is kept for the templates; the vanish always takes 1 s, and homingPower is degrees a second at a
  // full swerve.

 protected:
  void OnEnable() override;
  void OnDisable() override;
  Routine disable() override { return Vanish(Parts(), kVanishSeconds); }

 private:
  Routine ChangeDirection();
};

}  // namespace sw
