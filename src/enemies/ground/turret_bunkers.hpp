// The turret bunkers: fixed guns that ride the ground along their path, fire while on screen and fall silent
// when their turret breaks; their path, not their turret, takes them away.
#pragma once

#include "battle/recipes/by_difficulty.hpp"
#include "enemies/ground/base_tanker_controller.hpp"

namespace sw {

class Animator;
class AudioSource;

namespace KZV::App::Enemys {

// Two heavy shots a volley, each with a recoil, muzzle flashes and a small camera shake.
class BunkerType3 : public Base::BaseTankerController {
 public:
  static constexpr float kFirstWait = 2;  // seconds
  static constexpr int kShots = 2;
  static constexpr float kShakeSeconds = 0.15f, kShakeMagnitude = 0.15f, kShakePower = 0.05f;
  static const ByDifficulty<float> kShotGap, kRest;  // seconds

  void Describe(Fields& f) override;
  Routine ienumAttack() override;
  void GunBreak(GunChildEnemy& part) override;
  void StartAttack() override { OnFire(); }
  void StopAttack() override { BunkerStopAttack(); }

  Ref<Animator> recoilAnimator;
  std::vector<Ref<Transform>> FirePoints;
  std::vector<Ref<ParticleSystem>> Muzzles;
  Template prefab_bullet;
  Ref<AudioSource> audioShot;
  int hashRecoil = 0;

 protected:
  void OnWake() override;
};

// Four pairs of missiles a volley, then a signal.
class BunkerType4 : public Base::BaseTankerController {
 public:
  static constexpr float kFirstWait = 1, kPairGap = 0.2f;  // seconds
  static constexpr int kPairs = 4;
  static const ByDifficulty<float> kRest;  // seconds

  void Describe(Fields& f) override;
  Routine ienumAttack() override;
  void GunBreak(GunChildEnemy& part) override;
  void StartAttack() override { OnFire(); }
  void StopAttack() override { BunkerStopAttack(); }

  std::vector<Ref<Transform>> FirePoints;
  Template prefab_missile;
  Ref<AudioSource> audioSignal;
};

// What the two spinning-gun bunkers share: a warning light under the turret, lit while they are on screen, and a
// gun that does not follow the ship.
class SpinningGunBunker : public Base::BaseTankerController {
 public:
  static constexpr const char* kLightName = "LightSpark";
  static constexpr float kFirstWait = 0.5f, kShotGap = 0.15f;  // seconds
  static constexpr int kStartTurns = 90;                       // a start angle from 0 to 89 degrees

  void Describe(Fields& f) override;
  void GunBreak(GunChildEnemy& part) override;
  void StartAttack() override;
  void StopAttack() override { BunkerStopAttack(); }

  Ref<Object> lightSpark;
  Ref<Transform> FirePoint;
  Template prefab_bullet;
  Ref<AudioSource> audioShot;

 protected:
  void OnWake() override;
  void OnEnable() override {}  // these bunkers take no target
  void SetGunAngle(float degrees);
  float GunAngle() const;
};

// Three-way shots from a gun that turns slowly and steadily.
class BunkerType5 : public SpinningGunBunker {
 public:
  static constexpr float kTurnPerFrame = 1;  // degrees, times the time scale
  static const ByDifficulty<int> kShots;
  static const ByDifficulty<float> kRest;  // seconds

  Routine ienumAttack() override;
  Routine ie_GunRotate() override;
};

// Four-way shots with a fresh jitter on every bullet, from a gun that jumps to a new angle each volley.
class BunkerType6 : public SpinningGunBunker {
 public:
  static constexpr int kJitter = 15;  // a jitter from -15 to 14 degrees
  static const ByDifficulty<int> kShots;
  static const ByDifficulty<float> kRest;  // seconds

  Routine ienumAttack() override;
  Routine ie_GunRotate() override;
};

// A flamethrower turret that follows the ship and burns in timed bursts.
class FireBunker : public Base::BaseTankerController {
 public:
  static constexpr float kFirstWaitMin = 1, kFirstWaitMax = 2;  // seconds
  static const ByDifficulty<float> kTimeActiveGun, kDelayAttack, kRotateSpeed;

  void Describe(Fields& f) override;
  Routine ienumAttack() override;
  void GunBreak(GunChildEnemy& part) override;
  void StartAttack() override { OnFire(); }
  void StopAttack() override { BunkerStopAttack(); }

  Ref<ParticleSystem> fireParticle, sparksParticle;
  Ref<Transform> tr_target;
  float timeActiveGun = 2;  // seconds a burst
  float delayAttack = 4;    // seconds from one burst's start to the next

 protected:
  void OnEnable() override;

 private:
  void ResetParameter();
};

}  // namespace KZV::App::Enemys
}  // namespace sw
