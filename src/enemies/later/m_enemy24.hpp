// The shielded hopper: it hops under a shield between the left, middle and right of the screen's upper half,
// and at the end of each hop drops the shield and fires one of four patterns from its two weapons.
#pragma once

#include <vector>

#include "platform/engine.hpp"

namespace sw {

class Collider;
class ParticleSystem;

// Hops to one of the two other areas with its collider off and its shield shown, then, hittable, turns the two
// guns of weapon 1 toward the middle and fires: paired curling bullets from both guns (40 %), pairs from one gun
// and a shell from the other side's mount (25 % each way), or a shell from each mount (10 %). It fires from the
// frame after enabling, on screen or not.
class mEnemy24 : public Component {
 public:
  // The tuning of one difficulty.
  struct parameter {
    int maxBulletGun1 = 3;         // pairs per weapon-1 volley
    float delayBulletGun1 = 0.2f;  // seconds after each pair
    int maxBulletGun2 = 1;         // not read
    float delayBulletGun2 = 0.5f;  // seconds between the two shells of the last pattern
    float durationMove = 1.2f;     // seconds a hop
    void Describe(Fields& f);
  };

  enum Area { kLeft = 1, kMiddle = 2, kRight = 3 };
  static constexpr int kPathResolution = 10;
  static constexpr float kAttackRest = 0.5f;  // seconds from the end of a pattern to the next hop

  void Describe(Fields& f) override;
  // The area a hop from `from` goes to, given a draw of 0 or 1.
  static int NextArea(int from, int draw);

  std::vector<Ref<Transform>> trGun1, trGun2;
  AnimationCurve curveMove;
  Ref<Object> shield;
  Template bulletGun1Prefab, bulletGun2Prefab;
  std::vector<parameter> paraEnemy;
  std::vector<Ref<Transform>> firePointGun1, firePointGun2;
  std::vector<Ref<ParticleSystem>> muzzleGun1, muzzleGun2;
  Ref<Collider> m_collider;
  int currentArea = kLeft;

 protected:
  void OnWake() override;
  void OnEnable() override { StartRoutine(delayMove()); }
  void OnDisable() override;

 private:
  Routine delayMove();
  void startMove();
  void turnOnShield();
  void turnOffShield();
  Routine spawnBullet();
  Routine VolleyOfGun1(size_t gun);
  void ShellFrom(size_t mount);
};

}  // namespace sw
