// The wheeled robot's shot: it is thrown back from the gun, slows, turns to face the ship and shoots off at it.
#pragma once

#include "enemies/projectiles/damage_bullet_enemy.hpp"

namespace sw {

class CircleCollider;
class ParticleSystem;
class TrailRenderer;

namespace KZV::App::Enemys {

// A pooled projectile that drifts along its down axis under drag, then aims and flies at the player's ship; it
// ends in a spark, on a hit or when its life runs out.
class Robot_1_Bullet : public DamageBulletEnemy {
 public:
  void Describe(Fields& f) override;

  Ref<Body> rigid;
  Ref<CircleCollider> collider;
  Ref<Object> renderer;
  Ref<ParticleSystem> spark;
  Ref<TrailRenderer> m_trail;
  float forcePower = 4;            // impulse along the down axis
  float linearDrag = 2;            // while drifting
  float delayDetectTarget = 0.6f;  // seconds of drift
  float lifeTime = 3;              // seconds of flight after the aim
  float decay = 0.3f;              // seconds the spark shows before the shot goes back
  int damage = 25;
  Ref<Transform> m_transform;
  Ref<Transform> tf_player;

 protected:
  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnTriggerEnter(Collider& other) override;

 private:
  Routine Trajectory();
  void detectTarget();
  Routine DisableObject();
  void Push();
};

}  // namespace KZV::App::Enemys
}  // namespace sw
