// The medium enemies that attack in patterns: a flame carrier with two sweeping burners, and a missile carrier
// that shows its aim lines before each salvo.
#pragma once

#include "enemies/medium/medium_kit.hpp"

namespace sw {

class AudioSource;
class ParticleSystem;

// Two flame guns and five flame attacks chosen at random, one after another, each gun showing its warning as it
// lights.
class MediumEnemy10 : public Component {
 public:
  static const PauseRange kPauses;
  static constexpr int kWarningChild = 2;
  static constexpr int kAttackKinds = 5;

  void Describe(Fields& f) override;
  void ResetFireRate() { kPauses.CopyCurrent(minRandom, maxRandom); }

  std::vector<Ref<Transform>> Gun;                // 2
  std::vector<Ref<ParticleSystem>> FireParticle;  // 2
  std::vector<Ref<Object>> WarningGun;            // found: child 2 of each gun
  float minRandom = 1.5f, maxRandom = 2;          // seconds
  float lifeTimeFlame = 0.8f;                     // seconds

 protected:
  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ActiveGun(int gunindex, float timeActive, float lifeTime);
  void Turn(int gun, float degrees, float seconds);
  Routine DelayAttack();
  Routine AttackType1(int total_attack);
  Routine AttackType2();
  Routine AttackType3();
  Routine AttackType4();
  Routine AttackType5(int totalLoop);
  Routine Sweep(float from, float to);
};

// Turns toward the ship like a turret and fires salvos of eight missiles along four aim lines a side, drawn at
// new angles and shown for a moment before each salvo.
class MediumEnemy11 : public Component {
 public:
  static const ByDifficulty<float> kDelay;  // seconds after a salvo
  static constexpr float kDefaultDelay = 2;
  static constexpr float kLimit = 30;
  static constexpr float kFirstWait = 0.5f, kAimSeconds = 0.8f, kSpacing = 0.05f;
  static constexpr int kLinesPerSide = 4;

  void Describe(Fields& f) override;

  std::vector<Ref<Transform>> FirePoints;  // 2: the parents of the left and of the right lines
  Template prefab_missile;
  std::vector<Ref<Transform>> leftOrientLines, rightOrientLines;
  std::vector<float> angleOrients;
  float delay = 2;  // seconds
  Ref<Transform> m_transform, m_player;
  Ref<AudioSource> warningSound, missileSound;
  Vec3 angle2bullet{}, angle2point{};
  float rotateSpeed = 0.8f;

 protected:
  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;

 private:
  Routine threadFire();
  void SetOrientLine();
  void DisableAllLine();
  void GetAngles();
  static void Shuffle(std::vector<Ref<Transform>>& lines);
};

}  // namespace sw
