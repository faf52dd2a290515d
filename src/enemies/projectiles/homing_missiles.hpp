// The steering missiles whose tuning all comes from their templates: one that homes, one that homes while it
// speeds up, and one that swerves at random.
#pragma once

#include "enemies/projectiles/damage_bullet_enemy.hpp"
#include "enemies/projectiles/hit_rule.hpp"

namespace sw {

class AudioSource;
class TrailRenderer;

// Flies along its down axis and turns it toward its target for the homing time, then straight on. A hit shows
// its explosion, shakes the camera and vanishes it; the end of its life vanishes it without the explosion.
class BaseHomingMissile : public DamageBulletEnemy {
 public:
  static constexpr float kShakeSeconds = 0.3f, kShakeMagnitude = 0.2f, kShakePower = 0.2f;

  void Describe(Fields& f) override;

  Ref<Body> m_rigid;
  Ref<Transform> m_transform;
  Ref<Object> m_explosion, m_renderer;
  Ref<TrailRenderer> m_trail;
  Ref<Collider> m_collider;
  Ref<Transform> m_Target;      // the player's ship when the template leaves it unset
  float baseTimeHoming = 1.5f;  // seconds
  float speed = 5;              // units a second
  float homingPower = 250;      // turn gain
  float decay = 1;              // seconds of the vanish sequence
  int damage = 35;
  float timeHoming = 1.5f;  // seconds left
  float lifeTime = 3;       // seconds
  Ref<AudioSource> audioEffect;

 protected:
  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnTriggerEnter(Collider& other) override;

 private:
  Routine LifeTime(float seconds);
  Routine Homing();
  Routine disable();
  VanishParts Parts() const;
};

// Homes like the homing missile while it speeds up by `deltaSpeed` every homing frame (scaled by the time
// scale), and keeps the speed it has when the homing ends.
class BaseProjectileAddForce : public DamageBulletEnemy {
 public:
  void Describe(Fields& f) override;

  Ref<Body> m_rigid;
  Ref<Transform> m_transform;
  Ref<Object> m_explosion, m_renderer;
  Ref<TrailRenderer> m_trail;
  Ref<Collider> m_collider;
  Ref<Transform> m_Target;
  float baseTimeHoming = 1.5f;  // seconds
  float speed = 5;              // units a second at launch
  float deltaSpeed = 0.05f;     // units a second gained per homing frame
  float homingPower = 250;
  int damage = 0;
  float timeHoming = 1.5f;  // seconds left
  float lifeTime = 3;       // seconds
  float decay = 1;          // seconds
  float speedMove = 0;      // units a second now
  Ref<AudioSource> audioEffect;

 protected:
  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnTriggerEnter(Collider& other) override;

 private:
  Routine LifeTime(float seconds);
  Routine Homing();
  Routine disable();
  VanishParts Parts() const;
};

// Swerves one random way, at one random rate drawn for the flight, for a random time, then flies straight.
class BaseRandomMissile : public DamageBulletEnemy {
 public:
  static constexpr int kDamageIndex = 2;
  static constexpr float kMinChangeSeconds = 0.2f;
  static constexpr float kMaxTurnShare = 0.5f;  // of the homing power, either way
  static constexpr float kVanishSeconds = 1;
  static constexpr float kShakeSeconds = 0.2f, kShakeMagnitude = 0.2f, kShakePower = 0.2f;

  void Describe(Fields& f) override;

  Ref<Body> m_rigid;
  Ref<Transform> m_transform;
  Ref<Object> m_explosion, m_renderer;
  Ref<Collider> m_collider;
  Ref<TrailRenderer> m_trail;
  float baseChangeDirection = 1;  // seconds, the longest swerve
  float speed = 5;                // units a second
  float decay = 1;                // kept for the templates; the vanish always takes 1 s
  float homingPower = 250;        // degrees a second at a full swerve
  float timeChangeDirection = 1;  // seconds of swerve left
  float lifeTime = 3;             // seconds
  Ref<AudioSource> audioEffect;

 protected:
  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnTriggerEnter(Collider& other) override;

 private:
  Routine LifeTime(float seconds);
  Routine ChangeDirection();
  Routine disable();
  VanishParts Parts() const;
};

}  // namespace sw
