// The two-handed hopper: it leaves its path to hop from one half of the screen to the other on a curve, then
// aims both arms and fires a few shots from each hand.
#pragma once

#include <vector>

#include "battle/recipes/by_difficulty.hpp"
#include "enemies/later/base_enemy_controller.hpp"

namespace sw {

class AudioSource;

// Hops across the screen, tilting into each hop, bends the two bones of each arm in two short turns, and fires
// `maxBulletSpawn` shots from each hand; hand 0 then waits `delayMove` and starts the next hop. It fires from
// enabling, on screen or not.
class mEnemy17 : public Component, public IEnemyAtk {
 public:
  static const ByDifficulty<int> kMaxBulletSpawn;
  static const ByDifficulty<float> kDelaySpawnBullet, kDurationMove, kDelayMove;  // seconds
  static constexpr float kFirstMoveWait = 1;  // seconds on its path before the first hop
  static constexpr float kEdgeMargin = 1;     // world units kept from the screen's sides and top
  static constexpr float kLowestY = -1;       // the lowest height a hop ends at
  static constexpr float kTilt = 25;          // degrees, leaning toward the way it hops
  static constexpr float kTiltShare = 0.45f;  // of the hop's length, each way
  static constexpr float kBoneTurnSeconds = 0.2f;
  static constexpr int kBone1Min = -30, kBone1End = 10, kBone2Min = -25, kBone2End = 15;  // degrees
  static constexpr int kPathResolution = 10;

  void Describe(Fields& f) override;
  void OnStopFire() override { StopAllRoutines(); }
  void ResetParameter();
  // Where a hop from `p` bends: a third of the way across, and a third of the way up or two thirds down.
  static Vec2 MiddlePoint(Vec2 p, Vec2 target);

  std::vector<Ref<Transform>> Hands;
  Template bulletPrefab;
  std::vector<Ref<Transform>> firePoints, hand_bone_1, hand_bone_2;
  AnimationCurve curveMove;
  int maxBulletSpawn = 3;
  float delaySpawnBullet = 0.1f;  // seconds
  float durationMove = 1;         // seconds
  float delayMove = 0.5f;         // seconds
  Ref<AudioSource> s_gunShot;

 protected:
  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Routine delayFirstMove();
  void StartMove();
  void PreAttack(size_t hand);
  void AimHand(size_t hand);
  Routine SpawnBullet(size_t index, int maxBullet, float delayBullet);
};

}  // namespace sw
