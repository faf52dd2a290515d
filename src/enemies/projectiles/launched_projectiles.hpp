// Enemy shots that fly straight, get one push, home for a while, or pop out of a launcher and then home.
#pragma once

#include "battle/recipes/by_difficulty.hpp"
#include "enemies/projectiles/damage_bullet_enemy.hpp"
#include "enemies/projectiles/hit_rule.hpp"

namespace sw {

class Sprite;
class TrailRenderer;

// What the bullets drawn by a sprite on their own object share: their parts (the rigid body and collider found
// when created), a vanish that turns the sprite off and shows the explosion, and a hit that stops their routines
// and vanishes them.
class SpriteBurstBullet : public DamageBulletEnemy {
 public:
  static constexpr float kVanishSeconds = 0.3f;

  Ref<Body> _rigid;
  Ref<Collider> _collider;
  Ref<Sprite> _renderer;
  Ref<Object> _explosion;

 protected:
  void OnWake() override;
  void OnTriggerEnter(Collider& other) override;
  // The vanish parts, with the child hidden as its body and the trail child where the bullet has them.
  VanishParts Parts(const Ref<Object>& body = {}, const Ref<Object>& trail = {}) const;
};

// A straight bullet that vanishes in its burst at the first ship it hits or after `time_`; its explosion is
// child 0.
class BulletEnemy2 : public SpriteBurstBullet {
 public:
  static constexpr int kDamageIndex = 4;

  void Describe(Fields& f) override;

  float speed = -5;  // units a second along its up axis
  float time_ = 2;   // seconds

 protected:
  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;
};

// A straight bullet with a glow of its own, living 3.5 s.
class BulletEnemy5_2 : public SpriteBurstBullet {
 public:
  static constexpr int kDamageIndex = 3;
  static constexpr float kLifeSeconds = 3.5f;

  void Describe(Fields& f) override;

  float speed = -4;  // units a second along its up axis
  Ref<Object> _effect;
  Ref<TrailRenderer> m_trail;

 protected:
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;
};

// What the two straight missiles share: a speed by difficulty, a short life, a shake and a blast on a hit.
// Children 0 and 1 are the body and its flame, child 3 the explosion.
class StraightMissile : public DamageBulletEnemy {
 public:
  static constexpr int kDamageIndex = 1;
  static constexpr float kVanishSeconds = 1;
  static constexpr float kShakeMagnitude = 0.2f, kShakePower = 0.2f;

  void Describe(Fields& f) override;
  void ResetFireRate() { speeds_.CopyCurrent(speed); }

  float speed = -10;  // units a second along its up axis
  Ref<Body> _rigid;
  Ref<Collider> _collider;
  Ref<Object> _body, _flame, _explosion;

 protected:
  StraightMissile(ByDifficulty<float> speeds, float lifeSeconds, float shakeSeconds)
      : speeds_(speeds), life_(lifeSeconds), shake_(shakeSeconds) {}
  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnTriggerEnter(Collider& other) override;
  void Launch();

 private:
  VanishParts Parts(bool withExplosion) const;
  ByDifficulty<float> speeds_;
  float life_, shake_;
};

// The carrier missile's straight missile: 1.5 s of flight, a 0.4 s shake on a hit.
class Missile11 : public StraightMissile {
 public:
  Missile11() : StraightMissile({-6, -7, -8}, 1.5f, 0.4f) {}

 protected:
  void OnStart() override { Launch(); }
};

// A straight missile of 2 s flight and a 0.3 s shake on a hit.
class Missile5 : public StraightMissile {
 public:
  Missile5() : StraightMissile({-8, -9, -10}, 2, 0.3f) {}
};

// A small bullet given one push as it leaves, then left to fly.
class mEnemy8_Bullet_Small : public DamageBulletEnemy {
 public:
  static constexpr float kVanishSeconds = 0.3f;

  void Describe(Fields& f) override;

  float lifeTime = 2;  // seconds
  float speed = 4;     // impulse along its down axis
  int BaseDamage = 10;
  Ref<Body> _rigid;
  Ref<Collider> _collider;
  Ref<Object> _renderer, _explosion;

 protected:
  void OnWake() override;
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnTriggerEnter(Collider& other) override;

 private:
  VanishParts Parts() const;
};

// Flies along its down axis and turns it toward the player's ship for its first 1.5 s; its explosion and trail
// are children 0 and 1.
class BulletEnemy5 : public SpriteBurstBullet {
 public:
  static constexpr int kDamageIndex = 4;
  static constexpr float kHomingSeconds = 1.5f, kLifeSeconds = 3;

  void Describe(Fields& f) override;

  float speed = -2.5f;      // units a second along its up axis
  float timeHoming = 1.5f;  // seconds left
  float rotateSpeed = 150;  // turn gain
  Ref<Object> _trail;

 protected:
  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnTriggerEnter(Collider& other) override;

 private:
  Routine Homing();
  Routine Disappear();
};

// Pops out of its launcher along its −x axis, lets go of it, lights its flame and homes for 3 s with a turn that
// weakens every frame, then coasts 2 s and goes.
class BulletMEnemy3 : public DamageBulletEnemy {
 public:
  static constexpr int kDamageIndex = 3;
  static constexpr float kPopSpeed = -3, kPopSeconds = 0.3f, kLightSeconds = 0.1f, kCoastSeconds = 2;
  static constexpr float kStartTurn = 600, kTurnLoss = 4, kHomingSeconds = 3;

  void Describe(Fields& f) override;

  float moveSpeed = -5;     // units a second along its right axis
  float rotateSpeed = 600;  // turn gain, falling by 4 a frame
  float timeHoming = 3;     // seconds left
  Ref<Body> _rigid;
  Ref<Sprite> _masked;         // on child 0
  Ref<Object> _flame, _trail;  // children 1 and 2

 protected:
  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnTriggerEnter(Collider& other) override;

 private:
  Routine Fly();
};

}  // namespace sw
