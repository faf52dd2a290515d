// Boss 5's projectiles: a bullet that is thrown, stops, turns to the ship and is thrown again; a slow bullet
// that bounces inside a box of the screen; a straight missile.
#pragma once

#include "enemies/projectiles/damage_bullet_enemy.hpp"

namespace sw {
class ParticleSystem;
}  // namespace sw

namespace sw::Boss4::Manager {

// Thrown out along its down axis with drag, then stopped, turned toward where the ship is and thrown again
// without drag; it hurts the first ship it touches and vanishes in a spark.
class Bullet_boss5_small : public DamageBulletEnemy {
 public:
  static constexpr int kDamageIndex = 4;  // of the enemy bullet damage table
  static constexpr float kVanishSeconds = 0.3f;

  void Describe(Fields& f) override;

  Ref<Body> _rigid;
  Ref<Collider> _collider;
  Ref<Object> _renderer;
  Ref<ParticleSystem> _spark;
  float forcePower = 3;  // impulse of each throw
  float linearDrag = 1;  // during the first throw
  float lifeTime = 1;    // seconds of each throw
  Ref<Transform> m_transform;
  Ref<Transform> tf_player;

 protected:
  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnTriggerEnter(Collider& other) override;

 private:
  Routine Trajectory();
  void Throw();
  void detectTarget();
  Routine DisableObject();
  RoutineHandle flight_;
};

// Flies at a fixed speed toward its down side and bounces off the walls of a box 5 wide and 10 high about the
// world's origin; its hit and its end belong to other components of its template.
class Bullet_boss5_CannonWing : public Component {
 public:
  static constexpr float kSpeed = 3;  // units a second
  static constexpr float kHalfWidth = 2.5f, kHalfHeight = 5;
  static constexpr float kBounceGuard = 0.1f;  // seconds

  Ref<Transform> m_transform;
  Ref<Body> rigid;
  bool iCheck = false;  // raised by a bounce for the guard's time

 protected:
  void OnWake() override;
  void OnEnable() override;

 private:
  Routine OnReflect();
  void Reflect(Vec2 normal);
  Routine DelayReturnReflectState();
};

// A straight missile along its down axis; its hit and its end belong to other components of its template.
class Missile_boss5 : public Component {
 public:
  void Describe(Fields& f) override;
  // Hides the missile and turns its collider off, then waits its life; a template may bind it as "Time".
  void StartTime() { StartRoutine(HideAndWait()); }

  Ref<Transform> m_trasform;
  Ref<Object> _renderer;
  Ref<Body> _rigid;
  Ref<Collider> _collider;
  float speed = 4;     // units a second
  float lifeTime = 1;  // seconds

 protected:
  void OnWake() override;
  void OnEnable() override;

 private:
  Routine HideAndWait();
};

}  // namespace sw::Boss4::Manager
