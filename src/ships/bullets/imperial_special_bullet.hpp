// Imperial's special bullet: laid in a row, it hangs still until its start delay ends, then flies and hits for
// twice the ship's damage base.
#pragma once

#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"

namespace sw {
class Body;
}

namespace sw::KZV::Api::MainShip::Bullet {

// One special bullet of a row.
class ImperialSpecialBullet : public Component {
 public:
  static constexpr float kShakeSeconds = 0.3f, kShakeMagnitude = 0.3f, kShakePower = 0.06f;

  void Describe(Fields& f) override;

  Ref<Object> m_renderer, m_muzzle, m_explosion;
  Ref<Transform> m_transform;
  Ref<Collider> m_collider;
  Ref<Body> m_rigid;
  float speed = 10, decayDeSpawn = 0.2f, time2despawn = 3;  // units a second; seconds
  bool isImpact = false, isBulletOtherPlayer = false;

 protected:
  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnTriggerEnter(Collider& other) override;

 private:
  Routine OnSpawn(float delay);
  Routine OnDespawn();
  Routine LifeTime();
  int getDamageBullet();
};

}  // namespace sw::KZV::Api::MainShip::Bullet
