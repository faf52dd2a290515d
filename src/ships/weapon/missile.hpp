// The player's missile: a short launch, then it speeds up along its heading until it hits an enemy.
#pragma once

#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"

namespace sw {
class Body;
class CapsuleCollider;
class ParticleSystem;
class TrailRenderer;
}  // namespace sw

namespace sw::KZV::Ship::MainShip {

// One salvo missile.
class Missile : public Component {
 public:
  static constexpr float kLaunchSeconds = 0.3f, kPoweredForce = 10, kDriftShare = 0.02f, kEndSeconds = 1;

  void Describe(Fields& f) override;

  Ref<Body> m_rigid;
  Ref<ParticleSystem> m_explosion;
  Ref<Object> m_renderer;
  Ref<TrailRenderer> m_trail;
  Ref<CapsuleCollider> m_collider;
  float velocity = 0.65f;  // impulse per frame
  float amplitude = 0;     // world units of sideways drift in a normal launch
  bool isSupper = false;   // a powered launch
  int damage = 0;

 protected:
  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnTriggerEnter(Collider& other) override;

 private:
  Routine Flight();
  Routine End();
  bool ended_ = false;
};

}  // namespace sw::KZV::Ship::MainShip
