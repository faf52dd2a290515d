// The short-lived homing bullet of the third small enemy.
#pragma once

#include "enemies/projectiles/damage_bullet_enemy.hpp"
#include "enemies/projectiles/hit_rule.hpp"

namespace sw {

// Flies tail first and turns its tail onto the player's ship for its first 1.5 s, then straight on; it vanishes
// in a small burst at the first ship it hits or after 3 s.
class BulletSupperSmallEnemy3 : public DamageBulletEnemy {
 public:
  static constexpr int kDamageIndex = 4;
  static constexpr float kHomingSeconds = 1.5f;
  static constexpr float kLifeSeconds = 3;
  static constexpr float kVanishSeconds = 0.3f;

  void Describe(Fields& f) override;

  Ref<Body> m_rigid;
  Ref<Transform> m_transform;
  Ref<Object> m_explosion, trailEnergy, m_renderer;  // children 0, 1 and 2
  Ref<Collider> m_collider;
  float speed = -3.5f;       // units a second along its up axis: it flies along its down axis
  float timeHoming = 1.25f;  // seconds left
  float rotateSpeed = 200;   // turn gain

 protected:
  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnTriggerEnter(Collider& other) override;

 private:
  Routine LifeTime(float seconds);
  Routine Homing();
  VanishParts Parts() const;
};

}  // namespace sw
