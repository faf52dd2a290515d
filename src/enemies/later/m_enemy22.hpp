// The bomb dropper, which crosses the screen on its path and drops a bomb over each of a few points spread
// across its crossing, and the bomb it drops: a landing mark, a fall onto it, and a short blast there.
#pragma once

#include <vector>

#include "battle/recipes/by_difficulty.hpp"

namespace sw {

// Drops `maxFallingBomb` bombs on its way across, one as it passes each drop point. It starts from enabling.
class mEnemy22 : public Component {
 public:
  static const ByDifficulty<int> kMaxFallingBomb;
  static constexpr float kEdgeMargin = 1;  // world units of the width kept free of drop points

  void Describe(Fields& f) override;
  // The drop points for a dropper at x, `count` of them, each drawn in its own slot of the width (half width r),
  // in the order the dropper passes them.
  static std::vector<float> DropPoints(float x, float r, int count);

  Template BombPrefab;
  Ref<Transform> firePoint;
  int maxFallingBomb = 3;

 protected:
  void OnEnable() override;
  void OnDisable() override { StopAllRoutines(); }

 private:
  Routine CheckPointFallingBomb();
};

// A bomb that shows where it will land, falls there growing, and leaves a blast area that hurts each ship
// entering it for `timeExplosion` seconds. It is not used up by a hit.
class BombEnemy22 : public Component {
 public:
  static constexpr float kLandMin = -4.5f, kLandMax = -2.5f;  // world heights it lands between
  static constexpr float kDropMin = 1, kDropMax = 10;         // world units below its release

  void Describe(Fields& f) override;
  // How far below a release at height y the bomb lands, given the drawn landing height.
  static float FallFrom(float y, float landing);

  Ref<Object> warningBomb, bomb, colliderBomb;
  Template explosionBombPrefab;
  float speedFalling = 4;  // units a second
  float timeExplosion = 0.4f;
  Vec3 targetScale{1, 1, 1};
  AnimationCurve curveFalling;
  int damage_normal = 20, damage_hard = 30, damage_crazy = 40;
  int bombDamage = 20;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnTriggerEnter(Collider& other) override;

 private:
  void StartFalling();
  void FallingComplete();
  Routine delayDespawn();
};

}  // namespace sw
