// The weapons of campaign boss 6: the head's main cannon, two three-barrel hood turrets, the twin-barrel tail
// turret, two launchers of decoy missiles and two unbreakable blocks of small guns.
#pragma once

#include <vector>

#include "battle/recipes/by_difficulty.hpp"
#include "bosses/campaign/common/boss_part_health.hpp"

namespace sw {
class AudioSource;
class ParticleSystem;
}  // namespace sw

namespace sw::Boss4::Manager {

// What every breakable boss-6 weapon shares: its part health, whose break it hears, and the break itself.
class Boss6_Weapon : public Component, public IBoss4 {
 public:
  void OnDestroyWeapon() override {}
  void OnFire() override {}
  // The part broke: stop, take the collider off, tell the body and switch this component off.
  void OnStopFire() override;

  Ref<Boss6_HealthManager> healthManager;

 protected:
  void OnWake() override;
  // Undoes what this weapon alone shows while it fires; runs once the body has heard of the break.
  virtual void OnBreak() {}
  void SetHittable(bool on);
};

// The head's cannon: turns freely toward the ship, fires missile salvos along the paths and, revived for the
// second phase, slow paired shots after a glow at both muzzles.
class Boss6_MainCannon : public Boss6_Weapon {
 public:
  static constexpr ByDifficulty<int> kMissiles{8, 10, 12};  // per muzzle and salvo
  static constexpr float kMissileGap = 0.2f;                // seconds
  static constexpr float kSecondStateDelay = 6, kGlowSeconds = 0.5f;
  static constexpr ByDifficulty<float> kShotDelay{2, 1.5f, 1}, kCyclePause{4, 3.5f, 3};  // seconds
  static constexpr int kShotsPerCycle = 5;

  void Describe(Fields& f) override;
  void OnFireFirstState();
  void UpdateMyState();
  void OnFireSecondState();

  std::vector<Ref<Transform>> FirePoints;
  Template prefab_missile_1, prefab_bullet_2;
  Ref<AudioSource> audioSignal;
  Ref<Transform> m_transform, m_target;
  float tempAngle2bullet = 0;  // degrees, the last aim
  float rotateSpeed = 2;
  std::vector<Ref<ParticleSystem>> Muzzles;
  Ref<Object> objOrientWarningLine;

 protected:
  void OnWake() override;
  void OnStart() override;
  void OnFrame() override;
  void OnBreak() override;

 private:
  Routine FirstStateSalvo();
  Routine SecondStateLoop();
};

// A hood turret of three barrels, each on its own pivot: the middle pivot aims within the limit either side of
// straight down and the outer two follow it; a volley fires the barrels in turn.
class Boss6_HoodCannon : public Boss6_Weapon {
 public:
  static constexpr int kBarrels = 3;
  static constexpr float kShotGap = 0.2f;  // seconds
  static constexpr float kShakeSeconds = 0.2f, kShakeMagnitude = 0.2f, kShakePower = 0.05f;

  void Describe(Fields& f) override;
  void OnFire() override;

  std::vector<Ref<ParticleSystem>> MuzzleFlashs;
  std::vector<Ref<Transform>> FirePoints;
  Ref<Transform> m_target;
  float tempAngle2bullet = 0;
  float rotateSpeed = 3;
  float limitAngle = 45;  // degrees
  Template prefab_bullet;
  Ref<AudioSource> audioShot;

 protected:
  void OnFrame() override;

 private:
  Routine Volley();
};

// The tail turret of the second phase: still until it is first told to fire, then aimed within the limit and
// firing long bursts from both barrels.
class Boss6_TailCannon : public Boss6_Weapon {
 public:
  static constexpr float kFirstDelay = 3;  // seconds
  static constexpr int kShotsPerBurst = 10;
  static constexpr ByDifficulty<float> kShotDelay{1, 0.8f, 0.5f}, kBurstPause{4, 3.5f, 3};  // seconds

  void Describe(Fields& f) override;
  void OnFire() override;

  Ref<Transform> m_Transform, m_Target;
  float tempAngle2bullet = 0;
  float rotateSpeed = 2;
  float limitAngle = 60;  // degrees
  std::vector<Ref<Transform>> FirePoints;
  std::vector<Ref<ParticleSystem>> Muzzles;
  Template prefab_bullet;
  Ref<AudioSource> audioShot;

 protected:
  void OnWake() override;
  void OnFrame() override;

 private:
  Routine BurstLoop();
};

// A flank launcher: five decoy missiles a launch, which come back as aimed missiles from the screen's edges.
class Boss6_SideCannon : public Boss6_Weapon {
 public:
  static constexpr int kDecoys = 5;
  static constexpr float kDecoyGap = 0.15f;  // seconds

  void Describe(Fields& f) override;
  void OnFire() override;

  Ref<Transform> FirePoint;
  Template prefab_represent_missile;
  Ref<AudioSource> audioMissileLauch, audioSignal;

 private:
  Routine Launch();
};

// A block of four small guns that never breaks: a quick fan in the second phase.
class Boss6_SmallGuns : public Component, public IBoss4 {
 public:
  static constexpr float kFanGap = 0.1f;  // seconds between muzzles
  static constexpr int kPatternCycles = 5;
  static constexpr float kPatternGap = 0.5f;
  static constexpr int kPatternOrder[] = {0, 2, 1, 3};

  void Describe(Fields& f) override;
  void OnFireStateTwo();
  void OnFireStateOne();
  void OnStopFire() override { StopAllRoutines(); }
  void OnDestroyWeapon() override {}
  void OnFire() override {}

  std::vector<Ref<Transform>> FirePoints;
  Template prefab_bullet_1, prefab_bullet_2;
  Ref<AudioSource> audioMissileLauch, audioSignal;

 private:
  Routine Fan();
  Routine Pattern();
};

}  // namespace sw::Boss4::Manager
