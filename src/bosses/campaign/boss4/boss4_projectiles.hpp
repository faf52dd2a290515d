// The three shots of boss 4: a straight shot, the same shot turned toward the ship at launch, and a shell that
// bursts into a ring.
#pragma once

#include "enemies/projectiles/damage_bullet_enemy.hpp"
#include "platform/content/templates.hpp"
#include "platform/core/routine.hpp"

namespace sw {
class AudioSource;
class Body;
class Collider;
class ParticleSystem;
class TrailRenderer;
}  // namespace sw

namespace sw::Boss4::Manager {

// Flies straight along its down axis; a ship it touches takes 35 and the shot ends, as it does when its life
// runs out.
class Boss4_Projectile1 : public DamageBulletEnemy {
 public:
  static constexpr int kDamageIndex = 2;
  static constexpr float kEndSeconds = 0.3f;

  void Describe(Fields& f) override;

  Ref<Collider> m_collider;
  Ref<Body> m_rigid;
  Ref<Transform> m_transform;
  Ref<Object> m_explosion, m_renderer;
  Ref<TrailRenderer> m_trail;
  float speed = 4;      // units a second
  float life_time = 3;  // seconds

 protected:
  void OnWake() override;
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnTriggerEnter(Collider& other) override;

  Routine End();
};

// The straight shot turned, as it is spawned, to point its down axis at the ship; its picture is its first
// child and its impact the second.
class Boss4_Projectile2 : public Boss4_Projectile1 {
 public:
  void Describe(Fields& f) override;
  // Turns the shot toward the ship, taken on first use; it keeps its rotation while there is none.
  void Aim();

  Ref<Transform> m_target;

 protected:
  void OnWake() override;
  void OnEnable() override;
};

// A shell pushed once along its down axis: after a second, or at once when it touches a ship, it bursts into a
// ring of shots, one every 0.02 s, the first along its own heading. It hurts nothing itself.
class Boss4_projectile3 : public Component {
 public:
  static constexpr float kFlightSeconds = 1, kBurstGap = 0.02f;

  void Describe(Fields& f) override;

  Ref<Transform> m_transform;
  Ref<Body> m_rigid;
  Ref<Collider> m_collider;
  Ref<Object> m_renderer;
  Ref<ParticleSystem> m_explosion;
  Template prefab_projectile;
  int maxFireRate = 9;
  float speed = 3;  // the push
  Ref<AudioSource> audioShot;

 protected:
  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnTriggerEnter(Collider& other) override;

 private:
  Routine Flight();
  Routine Burst();
  RoutineHandle flight_;
  bool bursting_ = false;
};

}  // namespace sw::Boss4::Manager
