// Enemy shots that do more than fly and hit: a poison drop that becomes a puddle, an emitter whose bullets split
// again and again, and a shell that slows down and bursts into a ring.
#pragma once

#include "platform/engine.hpp"

namespace sw {

class Animator;
class AudioSource;
class Sprite;

// Flies a short random time, stops and turns into an upright bubbling puddle that burns every ship inside it in
// every physics step, fades and goes back to the pool; the drop burns in flight too.
class BulletPoison : public Component {
 public:
  static constexpr float LimitBubblex = 0.9f, LimitBubbley = 0.4f;  // local units of the puddle
  static constexpr float kGrowFrom = 0.2f, kGrowSeconds = 0.5f;
  static constexpr float kMinFlight = 0.4f, kMaxFlight = 1.1f;          // seconds
  static constexpr float kMinBubble = 0.2f, kMaxBubble = 0.4f;          // scale
  static constexpr float kMinBubbleGap = 0.05f, kMaxBubbleGap = 0.15f;  // seconds
  static constexpr Vec2 kParking{50, 50};

  void Describe(Fields& f) override;

  Ref<Transform> Bullet_Poison, Solution_Poison;
  Template bubblePrefabs;
  Ref<Body> _rigibody;
  float speed = 9;  // units a second along its up axis
  int DamagePoison = 0;
  float timeActicePoison = 3;  // seconds of puddle
  Ref<Sprite> SolutionPoisonSprite, BulletPoisonSprite;
  Ref<Animator> _animator;
  Ref<AudioSource> s_spawn, s_acid;

 protected:
  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnTriggerStay(Collider& other) override;

 private:
  void StartMove();
  void StopMove();
  void Restore();
  Routine TimeMove(float seconds);
  Routine LifeTime(float seconds);
  Routine SpawnBubble();
};

// Fires one bullet, then splits every bullet of the generation still in flight into two that turn 20 degrees
// each way, `totalSplit` times, `timeSplit` apart; then it goes.
class BulletSplit : public Component {
 public:
  static constexpr float kSplitAngle = 20;  // degrees each way

  void Describe(Fields& f) override;

  Template BulletSplitPrefab;
  float timeSplit = 0.4f;  // seconds
  int totalSplit = 3;
  std::vector<Ref<Object>> listBulletSpawn;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Routine StartSplit();
  // False when no bullet of the generation was left to split.
  bool SplitLastBullet();
};

// A shell that grows while it slows down by `deltaSpeed` a frame, and bursts into a ring of twelve small bullets
// once its speed is down to `minSpeed`; a hit ends it without the ring.
class BulletGun1 : public Component {
 public:
  static constexpr float kSpeedJitter = 0.4f;  // units a second either way
  static constexpr float kEndScale = 1.3f, kGrowSeconds = 3;
  static constexpr int kRingCount = 12;

  void Describe(Fields& f) override;

  Template miniBullet;
  float maxSpeed = 4, minSpeed = 0.3f;  // units a second
  float deltaSpeed = 0.05f;             // units a second lost per frame
  int BulletDamage = 0;
  float StartSizeBullet = 0.5f;
  float currentSpeed = 0;
  Ref<Body> _rigibody;
  Ref<AudioSource> s_spawn;

 protected:
  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnTriggerEnter(Collider& other) override;

 private:
  Routine startMove(float stopSpeed);
  void SpawnMiniBullet(int count);
};

}  // namespace sw
