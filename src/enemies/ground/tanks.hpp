// The three tanks: they drive along their path on the scrolling ground, leave tyre marks, and stop where they
// are when their turret breaks.
#pragma once

#include "battle/recipes/by_difficulty.hpp"
#include "enemies/ground/base_tanker_controller.hpp"

namespace sw {

class Animator;
class AudioSource;

namespace KZV::App::Enemys {

// Three twin shots a volley from the turret's two barrels.
class Tank1Controller : public Base::BaseTankerController {
 public:
  static constexpr float kFirstWait = 0.5f;  // seconds
  static constexpr int kShots = 3;
  static const ByDifficulty<float> kShotGap, kRest;  // seconds

  void Describe(Fields& f) override;
  Routine ienumAttack() override;

  std::vector<Ref<Transform>> FirePoints;
  Template objPrefabBullet;
  Ref<AudioSource> audioSignal;
};

// Pairs of cannon shots from one barrel and, beside them, bursts of flame from a burner.
class Tank2Controller : public Base::BaseTankerController {
 public:
  static constexpr float kFirstWait = 0.5f, kRest = 1.2f;            // seconds
  static constexpr float kFlameFirstWait = 1.5f, kPuffGap = 0.035f;  // seconds
  static constexpr float kPuffSpread = 3;                            // degrees either way
  static const ByDifficulty<int> kPairs, kPuffs;
  static const ByDifficulty<float> kShotGap, kFlameRest;  // seconds

  void Describe(Fields& f) override;
  Routine ienumAttack() override;
  void OnFire() override;
  void OnStopFire() override;
  void GunBreak(GunChildEnemy& part) override;

  std::vector<Ref<Transform>> FirePoints;
  Template objPrefabBullet;
  Ref<AudioSource> audioShot;
  Template objPrefabFlame;
  Ref<ParticleSystem> sparkPart;
  Ref<AudioSource> audioFlame;

 private:
  Routine ienumFlameAttack();
  void QuietFlame();
};

// One charged shot a volley: the gun glows for a second, then fires with a muzzle flash.
class Tank3Controller : public Base::BaseTankerController {
 public:
  static constexpr float kFirstWait = 0.5f, kCharge = 1;  // seconds
  static const ByDifficulty<float> kRest;                 // seconds

  void Describe(Fields& f) override;
  Routine ienumAttack() override;

  Ref<Animator> animGun;
  int hashStopAnim = 0, hashGunAnim = 0;
  Ref<ParticleSystem> psEnergyCharge, psMuzzleFlash;
  Ref<Transform> FirePoint;
  Template objPrefabBullet;
  Ref<AudioSource> audioShot;

 protected:
  void OnWake() override;
};

}  // namespace KZV::App::Enemys
}  // namespace sw
