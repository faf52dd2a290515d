// Boss 3's own shots: main cannon 2's growing electric shot and the pods' homing missile.
#pragma once

#include "enemies/projectiles/damage_bullet_enemy.hpp"
#include "enemies/projectiles/hit_rule.hpp"

namespace sw {

class Body;
class Collider;
class Sprite;
class TrailRenderer;

// An electric shot pushed off once along its up axis, growing from nothing to its full size as it flies.
class BulletCannon2Boss3 : public DamageBulletEnemy {
 public:
  static constexpr int kDamageIndex = 2;
  static constexpr float kEndSeconds = 0.3f;

  void Describe(Fields& f) override;

  Ref<Transform> m_transform;
  Ref<Body> m_rigid;
  Ref<Collider> m_collider;
  Ref<Sprite> m_renderer;
  Ref<Object> m_explosion;
  Ref<TrailRenderer> m_trail;
  Ref<Object> ElectricEffect;
  float speed = -3;  // impulse along the up axis
  float scaleSpeed = 1, f_lifeTime = 3, scaleValue = 1;

 protected:
  void OnWake() override;
  void OnEnable() override;
  void OnFrame() override;
  void OnDisable() override;
  void OnTriggerEnter(Collider& other) override;

 private:
  Routine LifeTime();
  Routine End();
};

// A missile that turns toward the player's ship for its first 1.5 s and then flies straight until its 3 s end.
class BulletCannon3Boss3 : public DamageBulletEnemy {
 public:
  static constexpr int kDamageIndex = 2;
  static constexpr float kHomingSeconds = 1.5f, kLifeSeconds = 3, kEndSeconds = 1;
  static constexpr float kShakeSeconds = 0.3f, kShakeMagnitude = 0.2f, kShakePower = 0.2f;

  void Describe(Fields& f) override;

  Ref<Body> m_rigid;
  Ref<Transform> m_transform;
  Ref<Object> m_explosion, trailEnergy;
  Ref<Sprite> m_renderer;
  Ref<Collider> m_collider;
  float speed = -4.5f;  // units a second along the up axis
  float timeHoming = 0.45f;
  float rotateSpeed = 200;

 protected:
  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnTriggerEnter(Collider& other) override;

 private:
  Routine LifeTime();
  Routine Homing();
  Routine End();
  // Its picture and trail go out at its end and come back for its reuse; its burst shows only on a hit.
  VanishParts Parts();
};

}  // namespace sw
