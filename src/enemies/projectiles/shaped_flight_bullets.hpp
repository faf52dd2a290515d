// Enemy bullets that shape their flight over time: two that home on the ship for a while, one that shoots out,
// stops and drifts toward the ship, one that grows from nothing, and one that speeds up every frame.
#pragma once

#include "battle/recipes/by_difficulty.hpp"
#include "enemies/projectiles/damage_bullet_enemy.hpp"

namespace sw {

class CircleCollider;
class Sprite;
class TrailRenderer;

// A medium bullet that steers its up axis onto the ship for about two seconds, flies straight to the end of its
// life and then bursts and lingers; the turn rate and homing time of each flight are drawn about the bases.
class mEnemy18_bullet_medium : public DamageBulletEnemy {
 public:
  static constexpr float kHomingJitter = 0.1f;  // seconds either way
  static constexpr float kTurnJitter = 30;      // turn rate either way
  static constexpr float kVanishSeconds = 1.5f;

  void Describe(Fields& f) override;

  Ref<Collider> m_collider;
  Ref<Body> m_rigid;
  Ref<Object> m_renderer, m_explosion;
  Ref<Transform> m_target;  // the player's ship
  Ref<Transform> m_transform;
  float baseMoveSpeed = 3.5f;   // units a second
  float baseRotateSpeed = 300;  // turn rate
  float baseTimeHoming = 2;     // seconds
  float baseLifeTime = 2.5f;    // seconds
  float rotateSpeed = 0, moveSpeed = 0, timeHoming = 0;
  int BaseDamage = 20;

 protected:
  void OnWake() override;
  void OnStart() override;
  void OnEnable() override;
  void OnFrame() override;
  void OnTriggerEnter(Collider& other) override;
  void OnDisable() override;

 private:
  Routine lifeTime();
  Routine Vanish();
};

// A fire ball that flies along its left side and homes hard at first, its turn rate falling every frame, for
// seven seconds; two seconds after that it goes.
class BulletFireBall : public DamageBulletEnemy {
 public:
  static constexpr int kDamageIndex = 3;
  static constexpr float kTurnRate = 600, kTurnLoss = 3, kMinTurn = 5;
  static constexpr float kHomingSeconds = 7, kCoastSeconds = 2;
  static constexpr float kMinLaunch = 0.5f, kMaxLaunch = 1.5f;  // seconds of straight flight first

  void Describe(Fields& f) override;

  Ref<Body> myRigid;
  float moveSpeed = -3;  // units a second along its right axis: it flies left
  float rotateSpeed = 100;
  float timeHoming = 3;  // seconds

 protected:
  void OnWake() override;
  void OnEnable() override;
  void OnTriggerEnter(Collider& other) override;
  void OnDisable() override;

 private:
  Routine Fly();
};

// Shoots out along its down axis, stops after 0.8 s with a wider hit circle, and drifts toward the ship with a
// pull that grows as it comes closer; after 5 s it bursts.
class BulletEnemy9 : public DamageBulletEnemy {
 public:
  static constexpr int kDamageIndex = 3;
  static constexpr int kEffectChild = 0, kExplosionChild = 2;
  static constexpr int kMinSpeed = 8, kMaxSpeed = 14;  // launch impulse, the upper end excluded
  static constexpr float kMinFollow = 0.5f, kMaxFollow = 1;
  static constexpr float kLaunchRadius = 0.1f, kDriftRadius = 0.3f;  // units
  static constexpr float kLaunchSeconds = 0.8f, kLifeSeconds = 5, kVanishSeconds = 0.3f;

  void Describe(Fields& f) override;

  Ref<Transform> m_transform;
  Ref<Body> m_rigid;
  Ref<Object> m_player;  // the ship's object
  Ref<CircleCollider> m_collider;
  Ref<Object> m_explosion, effectBullet;
  Ref<Sprite> m_renderer;
  bool isFollow = false;
  float distance = 0;     // units to the ship
  float suction = 0;      // units a second of pull now
  float followSpeed = 0;  // pull strength
  float speed = 0;        // launch impulse

 protected:
  void OnWake() override;
  void OnEnable() override;
  void OnFrame() override;
  void OnTriggerEnter(Collider& other) override;
  void OnDisable() override;

 private:
  Routine Launch();
  Routine LifeTime();
  Routine Vanish(bool hit);
};

// Flies along its down axis while it grows from nothing to `scaleValue`; a hit or the end of its life bursts it.
class BulletEnemy13 : public DamageBulletEnemy {
 public:
  static constexpr int kDamageIndex = 2;
  static constexpr float kVanishSeconds = 0.3f;

  void Describe(Fields& f) override;

  Ref<Transform> m_transform;
  Ref<Body> m_rigid;
  Ref<Collider> m_collider;
  Ref<Sprite> m_renderer;
  Ref<Object> m_explosion;
  float speed = -3;      // launch impulse along its up axis
  float scaleSpeed = 1;  // growth a second, along the diagonal of the three scale axes
  float f_lifeTime = 3;  // seconds
  float scaleValue = 1;  // full size

 protected:
  void OnWake() override;
  void OnEnable() override;
  void OnFrame() override;
  void OnTriggerEnter(Collider& other) override;
  void OnDisable() override;

 private:
  Routine LifeTime();
  Routine Vanish();
};

// Speeds up by `deltaSpeed` every frame along its up axis from `minSpeed` to `maxSpeed`, then goes a second
// later; the speeds go by difficulty.
class BulletMenemy15 : public DamageBulletEnemy {
 public:
  struct Speeds {
    float minSpeed, maxSpeed, deltaSpeed;  // units a second; the delta is per frame
  };
  static const ByDifficulty<Speeds> kSpeeds;
  static constexpr float kLeaveSeconds = 1;  // after it reaches full speed

  void Describe(Fields& f) override;

  Ref<Body> _rigibody;
  Ref<TrailRenderer> _trail;
  float minSpeed = 0, maxSpeed = 9, deltaSpeed = 0.25f;
  float currentSpeed = 0;
  int BulletDamage_Normal = 0, BulletDamage_Hard = 0, BulletDamage_Crazy = 0;

 protected:
  void OnWake() override;
  void OnEnable() override;
  void OnFrame() override;
  void OnTriggerEnter(Collider& other) override;
  void OnDisable() override;

 private:
  void ResetParameter();
  Routine LeaveAfter(float seconds);
  void Leave();
};

}  // namespace sw
