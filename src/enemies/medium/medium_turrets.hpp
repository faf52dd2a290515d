// The medium turrets: enemies whose whole body eases toward the player's ship within a fixed angle every frame
// and fire along that aim, from the moment they are enabled.
#pragma once

#include "enemies/medium/medium_kit.hpp"

namespace sw {

class AudioSource;
class ParticleSystem;

// Bursts of three-way spreads from two points, one after the other, then a rest.
class MediumEnemy5RedController : public Component {
 public:
  static const ByDifficulty<float> kDelayShot;       // seconds
  static const ByDifficulty<float> kFireRate;        // double volleys a burst
  static constexpr float kLimit = 30;                // degrees either way
  static constexpr float kSpread = 15;               // degrees between the shots of a volley
  static constexpr float kFirstWait = 1, kRest = 2;  // seconds
  static constexpr int kGunsChild = 1;               // the child holding the two fire points

  void Describe(Fields& f) override;

  Ref<Transform> m_transform, m_target;
  std::vector<Ref<Transform>> FirePoints;
  std::vector<Ref<ParticleSystem>> Sparks;
  Ref<AudioSource> shotSoundEffect;
  Vec3 angle2point{};
  float rotateSpeed = 1;
  float delayShot = 0.5f;  // seconds
  float fireRate = 3;
  Template prefab_bullet;

 protected:
  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;

 private:
  Routine threadFire();
  void Volley(size_t point);
};

// Twin shots from two points along its body's aim, three to a burst and three bursts a cycle, at a pace that
// grows with the difficulty.
class MediumEnemy2 : public Component {
 public:
  static constexpr float kFirstWait = 1.2f;                                  // seconds
  static constexpr float kShotGap = 0.3f, kBurstGap = 0.4f, kCycleRest = 3;  // seconds at pace 1
  static constexpr int kBursts = 3, kShotsPerBurst = 3;
  static constexpr int kSearchEveryFrames = 3;

  void Describe(Fields& f) override;

  Vec3 tempAngle2bullet{};
  Ref<Transform> m_transform, m_target;
  Template bullet;
  std::vector<Ref<Transform>> FirePoints;
  std::vector<Ref<ParticleSystem>> muzzleParts;
  float rotateSpeed = 1;
  float minAngle = -30, maxAngle = 30;  // degrees
  Ref<AudioSource> soundShotEffect;

 protected:
  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;

 private:
  Routine cycleShoot(int pace);
  void Shoot();
};

}  // namespace sw
