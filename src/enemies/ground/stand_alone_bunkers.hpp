// Ground emplacements whose body is the target: missile and gun bunkers that fire while on screen, fixed
// bunkers whose bullets ride the enemy's bullet carrier, a bunker that only turns toward the ship, and an inert
// one.
#pragma once

#include <vector>

#include "battle/recipes/by_difficulty.hpp"

namespace sw {

class Animator;
class AudioSource;
class Enemy;
class ParticleSystem;

// What the missile bunkers share: the attack window, their launch flash and sound, and three shots a volley
// with a pause between shots by difficulty and a longer one between volleys.
class Bunker2Kit : public Component {
 public:
  static constexpr float kFirstWait = 2, kRest = 2;  // seconds
  static constexpr int kShots = 3;
  static const ByDifficulty<float> kDelayShot;  // seconds

  void StartAttack();
  void StopAttack();

  Ref<ParticleSystem> muzzleFlash;
  Ref<AudioSource> missileSound;
  float delayShot = kDelayShot.At(0);  // seconds
  Ref<Enemy> m_enemy;

 protected:
  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;
  // The volleys, forever.
  Routine Volleys();
  // One shot's missiles.
  virtual void Launch() = 0;
};

// A missile bunker with one launcher.
class Bunker2Controller : public Bunker2Kit {
 public:
  void Describe(Fields& f) override;

  Ref<Transform> firePoint;
  Template missile;

 protected:
  void Launch() override;
};

// A missile bunker with two launchers that fire together.
class Bunker2RedController : public Bunker2Kit {
 public:
  void Describe(Fields& f) override;

  Template prefab_missile;
  std::vector<Ref<Transform>> FirePoints;

 protected:
  void Launch() override;
};

// A gun bunker: bursts of six shots, one burst a volley more for each step of difficulty.
class Bunker2BlueController : public Component {
 public:
  static constexpr float kFirstWait = 2, kShotGap = 0.15f, kBurstGap = 0.3f, kRest = 2;  // seconds
  static constexpr int kShotsPerBurst = 6;
  static constexpr ByDifficulty<int> kBursts{1, 2, 3};  // a volley

  void Describe(Fields& f) override;
  void StartAttack();
  void StopAttack();

  Template prefab_bullet;
  Ref<Transform> FirePoint;
  Ref<ParticleSystem> spark;
  Ref<AudioSource> shotSoundEffect;
  Ref<Enemy> m_enemy;

 protected:
  void OnWake() override;
  void OnDisable() override;

 private:
  Routine threadFire(int bursts);
};

// What the fixed bunkers share: bullets parented to the enemy's bullet carrier, so that they travel with it.
class FixedBunkerKit : public Component {
 public:
  void Describe(Fields& f) override;
  void StartAttack();
  void StopAttack();

  Template BulletPrefabs;
  std::vector<Ref<Transform>> listFirePoint;
  float delaySpawn = 1;      // seconds after a burst
  float delayBullet = 0.2f;  // seconds after a volley
  int maxbullet1Attack = 2;  // volleys a burst
  Ref<Transform> parentBullet;
  Ref<AudioSource> audio_shot;
  Ref<Enemy> m_enemy;

 protected:
  void OnWake() override;
  void OnEnable() override { ResetParameter(); }
  void OnDisable() override;
  virtual void ResetParameter() = 0;
  virtual Routine StartSpawnBullet() = 0;
  // Takes the bullet carrier of the enemy, or none.
  void TakeCarrier();
  // One bullet from each point first to last - 1, in order, with the shot sound.
  void Volley(size_t first, size_t last);
};

// A fixed bunker whose barrels fire every point together and recoil after each volley.
class FixedBunker1 : public FixedBunkerKit {
 public:
  void Describe(Fields& f) override;

  Ref<Animator> Animator_Barrel;

 protected:
  void ResetParameter() override;
  Routine StartSpawnBullet() override;
};

// A fixed bunker with three four-point barrels that fire in turn, staggered.
class FixedBunker2 : public FixedBunkerKit {
 public:
  static constexpr int kBarrels = 3, kPointsPerBarrel = 4;
  static constexpr float kFirstWait = 1;  // seconds
  static const ByDifficulty<float> kDelaySpawn, kDelayChangeGun;

  void Describe(Fields& f) override;

  float delayChangeGun = 0.3f;  // seconds between the barrels' starts

 protected:
  void ResetParameter() override;
  Routine StartSpawnBullet() override;

 private:
  Routine BarrelSpawn(int first);
};

// A bunker that only turns toward the player's ship, whenever it is active.
class BunkerRotation : public Component {
 public:
  void Describe(Fields& f) override;

  Vec3 tempAngle2bullet{};
  Ref<Transform> m_transform;
  Ref<Transform> m_target;
  float rotateSpeed = 1;

 protected:
  void OnWake() override;
  void OnFrame() override;
};

// A bunker that does nothing of its own.
class ElectricBunker : public Component {};

}  // namespace sw
