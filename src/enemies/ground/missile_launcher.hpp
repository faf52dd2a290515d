// The missile launcher: a ground pit that, each time it comes into the screen, waits, opens its lid and fires one
// missile; and that missile, which speeds up along its heading and may burst into rings of small bullets.
#pragma once

#include "enemies/projectiles/damage_bullet_enemy.hpp"

namespace sw {

class Animator;
class AudioSource;
class Body;
class Collider;
class TrailRenderer;

// Watches its own contact with the screen area rather than its Enemy's attack window.
class MissileLauncherController : public Component {
 public:
  static constexpr float kLidSeconds = 1.2f;

  void Describe(Fields& f) override;
  void StartAttack();
  void StopAttack();

  int hashOpenLid = 0, hashDefault = 0;
  Ref<Animator> m_animator;
  Template prefab_missle;
  Ref<AudioSource> SOS_Signal;
  float minWaitTime = 8, maxWaitTime = 15;  // seconds before the lid opens

 protected:
  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

 private:
  Routine ienumAttack();
};

// A missile that flies along its up axis, gaining speed every frame; one that runs out of speed releases its
// small bullets, if it has any, as it ends.
class MissileLauch_main : public DamageBulletEnemy {
 public:
  static constexpr float kStartScale = 0.2f, kEndScale = 0.5f, kGrowth = 0.005f;  // of the sprite, a frame
  static constexpr float kShakeSeconds = 0.3f, kShakeMagnitude = 0.2f, kShakePower = 0.2f;
  static constexpr float kRingGap = 0.25f;    // seconds
  static constexpr float kRingOffset = 0.1f;  // world units

  void Describe(Fields& f) override;

  Ref<Body> m_rigid;
  Ref<Transform> m_transform, tf_renderer;
  Ref<Object> m_explosion, m_renderer;
  Ref<TrailRenderer> m_trail;
  Ref<Collider> m_collider;
  float speed = 5;
  float deltaSpeed = 0.05f;  // a frame at time scale 1
  int damage = 0;
  float lifeTime = 3, decay = 1;  // seconds
  float speedMove = 0;
  Ref<AudioSource> audioEffect;
  Template prefab_small_bullet;
  bool bScaleRenderer = false;

 protected:
  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnTriggerEnter(Collider& other) override;

 private:
  RoutineHandle homing_;
  Routine LifeTime(float seconds);
  Routine Homing();
  Routine disable();
  Routine SpawnSmallBullet();
};

}  // namespace sw
