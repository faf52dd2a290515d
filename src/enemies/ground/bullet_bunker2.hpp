// The gun bunkers' shell: it grows to full size as it leaves, spins as it flies, and bursts on the ship or after
// its flight.
#pragma once

#include "enemies/projectiles/damage_bullet_enemy.hpp"

namespace sw {

class Body;
class Collider;
class Sprite;

// A slow spinning shell that flies along its own down axis (with the default, negative speed).
class BulletBunker2 : public DamageBulletEnemy {
 public:
  static constexpr int kDamageIndex = 4;
  static constexpr float kLifeSeconds = 4, kVanishSeconds = 0.3f;
  static constexpr float kSpin = 10;  // degrees a frame, either way, at most

  void Describe(Fields& f) override;

  Ref<Transform> m_transform;
  Ref<Body> m_rigid;
  Ref<Sprite> m_renderer;
  Ref<Collider> m_collider;
  Ref<Object> m_eplosion;
  float speed = -2;       // units a second along the up axis
  float rotateSpeed = 0;  // degrees a frame at time scale 1
  float scaleSpeed = 3;   // of full size a second

 protected:
  void OnWake() override;
  void OnEnable() override;
  void OnFrame() override;
  void OnDisable() override;
  void OnTriggerEnter(Collider& other) override;

 private:
  Routine Life();
  Routine DisableObject();
};

}  // namespace sw
