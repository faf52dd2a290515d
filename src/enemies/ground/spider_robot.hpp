// The spider robot: it rides the ground into the screen, then walks leg after leg and, after each, sweeps its
// lasers across its front.
#pragma once

#include <vector>

#include "battle/enemy/gun_child_enemy.hpp"

namespace sw {

class Animator;
class AudioSource;
class Enemy;
struct PathRecord;

namespace enemy::robot {

// Walks the further paths of its enemy path in turn and, after every leg, turns its body to one side, warns and
// sweeps its lasers to the other side; breaking its laser gun counts a kill and stops it for good.
class SpiderRobot : public Component {
 public:
  static constexpr float kAimMin = 0.3f, kAimMax = 0.7f;  // seconds to turn to the sweep's start
  static constexpr float kAngleMin = 15, kAngleMax = 20;  // degrees either side of forward
  static constexpr float kWarning = 0.5f;                 // seconds
  static constexpr float kSweep = 1.3f;                   // seconds
  static constexpr float kStraighten = 0.15f;             // seconds
  static constexpr float kEnd = 0.5f;                     // seconds

  void Describe(Fields& f) override;
  // Walks one path in the parent's frame with the path's own settings, then fires the lasers.
  void StartLocalMoving(const PathRecord& path);

  Ref<Enemy> m_enemy;
  Ref<GunChildEnemy> GunChild;
  Ref<Animator> mainAnimator;
  Ref<Animator> bodyAnimator;
  std::vector<Ref<Animator>> laserAnimator;
  Ref<Object> containLaserGun;
  Ref<Transform> tr_body;
  int current_orbit = 0;
  int totalOrbit = 0;
  Ref<AudioSource> sound_laserActive;

 protected:
  void OnWake() override;
  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override;

 private:
  void StartAttack();
  void StopAttack();
  void GunBreak(GunChildEnemy& part);
  void ResetState();
  void WalkLeg(int index);
  void PlayLasers(const char* state, float speed = 1);
  Routine delayfirstFrame();
  Routine laserGunActive();
};

}  // namespace enemy::robot
}  // namespace sw
