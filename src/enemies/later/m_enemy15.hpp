// The winged gunner with head guns and wing guns, and its variant that lies small and untouchable on the screen
// before it spins, grows and rises into the fight.
#pragma once

#include <vector>

#include "battle/recipes/by_difficulty.hpp"

namespace sw {

class AudioSource;
class AutoRotate;
class Enemy;

// Fires volleys from enabling: two head shots, then a shot from each of two wing points, and at crazy a shot from
// two more. The fly-up variant waits at half size until it is in sight, lies there 3 to 5 s, rises 2.5 s with
// its wings turning, and only then can be hit, turns toward the ship, wanders and fires.
class MEnemy15 : public Component {
 public:
  static const ByDifficulty<float> kDelaySpawn, kDelayBullet;  // seconds
  static constexpr float kFirstWait = 1;                       // seconds
  static constexpr float kLieMin = 3, kLieMax = 5;             // seconds in sight before the fly-up
  static constexpr float kSpin = -720;                         // degrees, the shortest way
  static constexpr int kCrazy = 2;
  static constexpr size_t kHeadSound = 0, kWingSound = 1;

  void Describe(Fields& f) override;
  void ResetParameter();
  void DelayFlyUp() { StartRoutine(CoroutineFlyUp()); }

  std::vector<Ref<Transform>> FirePointHead = std::vector<Ref<Transform>>(2);
  std::vector<Ref<Transform>> FirePointWing = std::vector<Ref<Transform>>(2);  // four at crazy
  std::vector<Ref<AutoRotate>> Wing = std::vector<Ref<AutoRotate>>(2);
  Template BulletPrefab, MiniBulletPrefab;
  float DelaySpawn = 3;      // seconds after a volley
  float DelayBullet = 0.1f;  // seconds
  std::vector<Ref<AudioSource>> audio_missile_lauch;
  Ref<Enemy> m_enemy;
  bool FlyUpInScreen = false;
  Vec3 def_size{0.5f, 0.5f, 1};
  int def_sortingOrder = 0;
  Ref<AudioSource> sound_wing;

 protected:
  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Routine StartAttack();
  Routine co_CheckMoveInScreen();
  Routine CoroutineFlyUp();
  void FlyUpDone();
  void TurnWings(bool on);
  void FireAt(const Template& bullet, const std::vector<Ref<Transform>>& points, size_t i);
  void Sound(size_t i);
};

}  // namespace sw
