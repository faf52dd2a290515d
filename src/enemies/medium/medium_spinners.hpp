// The medium enemies whose attack is a movement: a body that spins and sprays bullets or shows line lasers, a
// ship that sweeps two lasers, and the spider that lasers or leaves when its path ends.
#pragma once

#include "enemies/medium/medium_kit.hpp"

namespace sw {

class Animator;
class AudioSource;

// Turns a long idle turn, then a shorter attack turn in which it sprays bullets from four points, or, as the
// laser variant, shows its four line lasers; over and over.
class MediumEnemy4 : public Component {
 public:
  static const PauseRange kPauses;                         // seconds of an idle turn
  static constexpr int kIdleMin = 100, kIdleMax = 180;     // degrees, either way
  static constexpr int kAttackMin = 70, kAttackMax = 100;  // degrees, either way
  static constexpr float kAttackMinSeconds = 1, kAttackMaxSeconds = 2;
  static constexpr float kLaserMinSeconds = 3, kLaserMaxSeconds = 4, kLaserSoundDelay = 1.3f;
  static constexpr int kMinVolleys = 5, kMaxVolleys = 8;  // drawn from 5 up to 7

  void Describe(Fields& f) override;
  void ResetFireRate() { kPauses.CopyCurrent(minRandom, maxRandom); }

  Template SmallBullet;
  std::vector<Ref<Transform>> FirePoint;  // 4
  AnimationCurve _cuver;
  float minRandom = 3, maxRandom = 3.2f;  // seconds
  bool BunkerLaser = false;
  std::vector<Ref<Object>> LineLaser;  // 4
  Ref<AudioSource> soundShotEffect;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void RotateIdle();
  void RotateAttack();
  void ActiveLaser();
  void SetLaserToDefault();
  void TurnBy(float degrees, float seconds, bool thenAttack);
  Routine SpawnBullet(int totalBullet, float timeAttack);
  Routine DelayedSound(float seconds);
};

// Sweeps two lasers between +10 and −10 degrees in opposite phase and switches them on once a cycle.
class MediumEnemy5 : public Component {
 public:
  static const PauseRange kPauses;  // seconds of a laser cycle
  static constexpr float kSwing = 10, kSwingSeconds = 2;
  static constexpr float kFirstMin = 0.2f, kFirstMax = 0.7f, kSoundAfter = 0.7f;

  void Describe(Fields& f) override;
  void ResetFireRate() { kPauses.CopyCurrent(minRandom, maxRandom); }

  Ref<Object> LineLaser1, LineLaser2;
  float minRandom = 3, maxRandom = 4;  // seconds
  Ref<AudioSource> sound_activelaser;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Routine threadActtack();
  void RotateToAngle(Transform& laser, float angle, float duration);
};

// The spider: walks its path, and when the path ends lasers for a moment or runs off the side of the screen,
// leaving play without counting as killed.
class MediumEnemy7 : public Component {
 public:
  static constexpr float kLaserSeconds = 3.2f;
  static constexpr float kExitX = 4;      // world x, either side
  static constexpr int kExitRows = 3;     // exit y 0, 1 or 2
  static constexpr float kExitSpeed = 3;  // units a second
  static constexpr float kQuarterTurn = 90;
  // The enemy side's call that wakes each spider at the end of its path.
  static void InstallLinks();

  void Describe(Fields& f) override;
  void SpiderActive();

  std::vector<Ref<Object>> LaserSpider;
  bool NoAttack = false, RandomAttack = false, FirstAttack = false;
  Ref<Animator> _animator;

 protected:
  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void SpiderMoving();
  Routine ThreadActiveLaserSpider();
  void MoveEnd();
  void CompleteMove();
};

}  // namespace sw
