// The winged gunner that fires from its left guns and then its right ones, and its variant that lies small and
// untouchable on the screen before it spins, grows and rises into the fight.
#pragma once

#include <vector>

#include "platform/engine.hpp"

namespace sw {

class AudioSource;
class Enemy;
class ParticleSystem;

// Fires its left points in order, then its right ones, while inside the screen area. The fly-up variant waits
// at half size until it is in sight, lies there 3 to 4 s, then rises 2.5 s and only then can be hit, turns
// toward the ship and wanders.
class mEnemy23 : public Component {
 public:
  // The waits of one difficulty, seconds.
  struct EnemyParameter {
    float delayBullet = 0.2f;      // after each shot
    float delayChangeGun = 0.3f;   // between the left and the right side
    float delayWaveAttack = 2.0f;  // after the right side
    void Describe(Fields& f);
  };

  static constexpr float kFirstWait = 1;            // seconds
  static constexpr float kLieMin = 3, kLieMax = 4;  // seconds in sight before the fly-up
  static constexpr int kSpinTurnsMin = 1, kSpinTurnsEnd = 4;

  void Describe(Fields& f) override;
  void StartAttack() { StartRoutine(startSpawnBullet()); }
  void StopAttack() { StopAllRoutines(); }

  std::vector<Ref<Transform>> FirePointLeft, FirePointRight;
  Ref<Object> wing_rotate, wing_idle;
  Template bulletPrefab;
  bool isFlyUpInScreen = false;
  Ref<AudioSource> sound_wing;
  std::vector<Ref<ParticleSystem>> muzzleGunLeft, muzzleGunRight;
  std::vector<EnemyParameter> parameter;
  int currentDifficultly = 0;
  Ref<Enemy> m_enemy;
  Vec3 def_size{0.5f, 0.5f, 1};
  int def_sortingOrder = 0;

 protected:
  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Routine startSpawnBullet();
  Routine co_CheckMoveInScreen();
  Routine CoroutineFlyUp();
  void FlyUpDone();
  void ShowWings(bool flying);
};

}  // namespace sw
