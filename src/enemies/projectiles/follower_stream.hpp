// The follower stream weapon: a pooled gun that hangs under its carrier and pours short streams of shots that
// stay attached to it, so a whole stream swings as the carrier turns.
#pragma once

#include <vector>

#include "battle/recipes/by_difficulty.hpp"
#include "enemies/projectiles/damage_bullet_enemy.hpp"

namespace sw {

class AudioSource;

// Follows its carrier, 0.8 units along the carrier's down axis and turned as it is, and fires a stream of
// `FireRate` attached shots on the carrier's command.
class mEnemy16_weapon : public Component {
 public:
  static constexpr float kHang = 0.8f;             // units below the carrier
  static constexpr float kDespawnSeconds = 2;      // after the carrier lets it go
  static constexpr float kDefaultShotGap = 0.08f;  // seconds

  void Describe(Fields& f) override;
  // One stream: the shot sound, then `FireRate` shots `delayShot` apart. The carrier runs it in its own fire
  // routine, so stopping the carrier stops the stream.
  Routine CoroutineOnFire();
  // Lets the weapon go: it returns to the pool 2 s later, with any shots still attached to it.
  void OnDespawn();

  Template prefab_projectile;
  std::vector<Ref<Object>> listPool;  // never filled: the shots riding on the weapon are its children
  int FireRate = 10;
  float delayShot = kDefaultShotGap;  // seconds
  Ref<Transform> tf_parrent;          // the carrier
  Ref<Transform> m_transform;
  Ref<AudioSource> audio_shotEffect;

 protected:
  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Routine OnUpdate();
  Routine CoroutineOnDespawn();
  // Sends back to the pool the shots still riding on the weapon.
  void ReturnShots();
};

// One shot of a stream: it rides on the weapon and flows away from it along the weapon's down axis, re-reading
// that axis every frame. A hit spends it (hidden and harmless) but it flows on until its 2 s are up.
class mEnemy16_projectile : public DamageBulletEnemy {
 public:
  static constexpr float kSpeed = 6;  // units a second
  static constexpr float kLifeSeconds = 2;
  static const ByDifficulty<int> kDamage;  // 10, 15, 20; normal's for any other difficulty

  void Describe(Fields& f) override;

  Ref<Body> m_rigid;
  Ref<Transform> tf_parrent;  // the weapon it rides on
  Ref<Object> m_renderer;
  Template m_explosion;
  Ref<Collider> m_collider;

 protected:
  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnTriggerEnter(Collider& other) override;

 private:
  Routine CoroutineOnEnable();
  Routine OnUpdate();
  void Flow();
  void threadDisable(const Collider& other);
};

}  // namespace sw
