// The straight shots whose tuning all comes from their templates: one aimed once at its target, the plain boss
// shot, one that passes through what it hits, and one at a random speed.
#pragma once

#include "enemies/projectiles/damage_bullet_enemy.hpp"
#include "enemies/projectiles/hit_rule.hpp"

namespace sw {

class AudioSource;
class TrailRenderer;

// Points its down axis at its target once, at launch, and flies straight; a hit vanishes it with its explosion,
// and its life timer still runs.
class BaseBulletDetectTarget : public DamageBulletEnemy {
 public:
  static constexpr float kVanishSeconds = 0.3f;

  void Describe(Fields& f) override;
  void DetectTarget();

  Ref<Transform> m_Transform;
  Ref<Transform> m_Target;  // the player's ship when unset; kept for later flights
  Ref<Collider> m_collider;
  Ref<Body> m_rigid;
  Ref<Object> m_explosion, m_renderer;
  Ref<TrailRenderer> m_trail;
  float life_time = 3;  // seconds
  float speed = 5;      // units a second
  int BaseDamage = 0;

 protected:
  void OnWake() override;
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnTriggerEnter(Collider& other) override;

 private:
  Routine LifeTime(float seconds);
  Routine threadDisable();
};

// What the straight shots tuned by their templates share: their parts, the damage they pass on from their start,
// and a life timer that ends in their vanish.
class StraightShot : public DamageBulletEnemy {
 public:
  float time2despawn = 3;  // seconds
  float decay = 0.3f;      // seconds
  int damage;
  Ref<Object> _renderer;
  Ref<TrailRenderer> m_trail;
  Ref<Transform> _transform;
  Ref<Collider> _collider;
  Ref<Body> _rigid;
  bool bShakeImpact = false;

 protected:
  explicit StraightShot(int defaultDamage) : damage(defaultDamage) {}
  void OnWake() override;
  void OnStart() override;

  Routine LifeTime(float seconds);
  // The vanish: body and collider off, without the explosion unless a shot shows it.
  virtual Routine threadDisable();
};

// Flies straight along its down axis. A ship hit vanishes it and shows its explosion; any other contact only
// shows the explosion.
class BaseNormalProjectileBoss : public StraightShot {
 public:
  static constexpr float kShakeSeconds = 0.3f, kShakeMagnitude = 0.3f, kShakePower = 0.2f;

  BaseNormalProjectileBoss() : StraightShot(20) {}
  void Describe(Fields& f) override;

  float speed = 5;  // units a second
  Ref<Object> _explosion;
  Ref<AudioSource> _audioFlame;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnTriggerEnter(Collider& other) override;
};

// Flies straight through the ships it meets: each new contact hurts again and spawns its effect; only its life
// timer ends it.
class BaseProjectileDontDestroyOnImpact : public StraightShot {
 public:
  BaseProjectileDontDestroyOnImpact() : StraightShot(0) {}
  void Describe(Fields& f) override;

  float speed = 5;      // units a second
  Template _explosion;  // the effect spawned at each hit

 protected:
  void OnEnable() override;
  void OnTriggerEnter(Collider& other) override;
};

// Flies straight at a speed drawn for each flight; a hit or the end of its life vanishes it with its explosion.
class BaseProjectileRandomSpeed : public StraightShot {
 public:
  BaseProjectileRandomSpeed() : StraightShot(20) {}
  void Describe(Fields& f) override;

  float minSpeed = 4, maxSpeed = 6;  // units a second
  Ref<Object> _explosion;
  Ref<AudioSource> _audioFlame;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnTriggerEnter(Collider& other) override;
  Routine threadDisable() override;
};

}  // namespace sw
