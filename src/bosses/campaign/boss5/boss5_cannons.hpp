// Boss 5's arm cannons and wing cannons: one of each on either side, the right-hand ones fighting in the second
// state and the left-hand ones in the third.
#pragma once

#include <vector>

#include "battle/recipes/by_difficulty.hpp"
#include "bosses/campaign/boss5/boss5_part.hpp"

namespace sw {
class AudioSource;
class ParticleSystem;
}  // namespace sw

namespace sw::Boss4::Manager {

// An arm cannon. The right one aims at the ship and fires bursts from its muzzles at random; the left one is a
// flame thrower that sweeps from side to side.
class Boss5_CannonAirm : public Boss5Part {
 public:
  static constexpr float kAimLimit = 60, kAimRate = 2;
  static constexpr float kBurstPause = 3;                             // seconds before and between bursts
  static constexpr float kShotScatter = 10;                           // degrees either way of the muzzle
  static constexpr ByDifficulty<float> kShotGap{0.3f, 0.23f, 0.16f};  // seconds
  static constexpr ByDifficulty<int> kBurstShots{5, 6, 7};
  static constexpr ByDifficulty<float> kFlamePause{4.5f, 4.f, 3.5f};  // seconds
  static constexpr ByDifficulty<float> kSweepRest{1.f, 0.8f, 0.6f};   // seconds
  static constexpr ByDifficulty<int> kSweeps{3, 4, 5};
  static constexpr float kSweepAngle = 15;  // degrees either side
  static constexpr float kTurnSeconds = 0.75f;
  static constexpr float kTurnRate = 40;    // degrees a second
  static constexpr float kPuffGap = 0.04f;  // seconds
  static constexpr float kPuffScatter = 3;  // degrees

  void Describe(Fields& f) override;
  void OnFire() override;
  void OnStopFire() override;
  void OnFireRight();
  void OnFireLeft();

  Ref<Transform> m_transform;
  Template prefab_bullet_right;
  bool isRight = false;
  std::vector<Ref<Transform>> FirePoints;
  Ref<Object> GunLeft;
  Ref<ParticleSystem> EmberParticle;
  Ref<AudioSource> audioShot;
  Template prefab_blame;
  RoutineHandle coroutineBlameFire;

 protected:
  void OnWake() override;

 private:
  Routine ienumOnFireRight();
  Routine ienumOnFireLeft();
  Routine ienumOnSpawnBlame();
  Routine rotateTo(float angle);
};

// A wing cannon. The right one swings to a random angle and streams bullets there; the left one aims at the
// ship and fires five-way spreads.
class Boss5_CannonWing : public Boss5Part {
 public:
  static constexpr float kAimRate = 1;
  static constexpr ByDifficulty<float> kSwingDelay{4.f, 3.f, 2.f};  // seconds
  static constexpr float kSwingMin = 10, kSwingMax = 45;            // degrees either side
  static constexpr float kSwingRate = 60;                           // degrees a second
  static constexpr int kStreamShots = 12;
  static constexpr float kStreamGap = 0.08f;                          // seconds
  static constexpr float kSpreadFirst = 3, kSpreadRest = 5;           // seconds before the first cycle and after each
  static constexpr ByDifficulty<float> kSpreadGap{1.f, 0.85f, 0.7f};  // seconds
  static constexpr ByDifficulty<int> kSpreads{6, 7, 8};               // per cycle
  static constexpr float kSpreadScatter = 15;                         // degrees either way
  static constexpr float kSpreadOffsets[] = {0, 15, 30, -15, -30};    // degrees, in firing order

  void Describe(Fields& f) override;
  void OnFire() override;
  void OnStopFire() override;
  // The right cannon's swings, each followed by its stream, while the part can be hurt.
  void OnFireRight();
  void OnFireLeft();
  void PauseFireRight();

  Ref<Transform> m_transform;
  bool isRight = false;
  Template prefab_bullet_right, prefab_bullet_left;
  Ref<Transform> FirePoint;
  Ref<AudioSource> audioShot;

 protected:
  void OnWake() override;

 private:
  Routine SwingRight();
  Routine ienumOnFireRight();
  Routine ienumOnFireLeft();
};

}  // namespace sw::Boss4::Manager
