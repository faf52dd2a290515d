// The controller of campaign boss 2: its entry along a path, wandering, the tracking lasers and mini guns of its
// first form, the two mini-bosses and spinning guns of its second form, and its death.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/content/templates.hpp"
#include "platform/core/curve.hpp"
#include "platform/core/routine.hpp"
#include "platform/engine.hpp"

namespace sw {

class Animator;
class GunBossManager;
class LaserEnemy;
class PathComponent;

// Flies boss 2, its weapons and its mini-bosses; its parts report their breaks here.
class Boss2Manager : public Component {
 public:
  static constexpr int kParts = 6;  // two lasers, two mini guns, two mini-bosses; the core is not counted
  static constexpr float kEntryDelay = 2, kEntrySpeed = 2.5f;  // seconds, units a second
  static constexpr float kWarmUp = 3;
  static constexpr Vec2 kCentreV1{0, 2}, kCentreV2{0, 3.5f};
  static constexpr Vec2 kCentreMiniLeft{-1.5f, 1}, kCentreMiniRight{1.5f, 1};
  static constexpr float kBodySpeed = 0.7f, kMiniBossSpeed = 1, kSpeedSpread = 0.2f;  // units a second
  static constexpr float kChangeWait = 3, kChangeStop = 1, kChangeBlast = 2;
  static constexpr float kChangeShakeSeconds = 2.5f, kChangeShakeMagnitude = 0.2f, kChangeShakePower = 0.2f;
  static constexpr float kMiniBossSplit = 3, kMiniBossSplitSeconds = 1;

  // Lasers and mini guns.
  static constexpr float kLaserLimit = 60;  // degrees either way of the mount
  static constexpr float kAimEvery = 0.1f;  // seconds
  static constexpr float kLaserWarning = 0.9f, kLaserPreActive = 0.1f, kLaserEnd = 0.7f, kLaserRampShare = 0.2f;
  static constexpr int kMiniGunTurnMin = -30, kMiniGunTurnMax = 30;  // degrees, the upper one excluded
  static constexpr float kSprayFirstWait = 5, kSprayGunGap = 1;

  // Mini-bosses.
  static constexpr float kIdleFirstWait = 3, kFlyTimer = 10;
  static constexpr float kMiniBossSettle = 0.1f, kBreakOutSeconds = 2, kReturnSeconds = 2;
  static constexpr float kMiniBossAnimSpeed = 0.5f;
  static constexpr int kLoops = 5;
  static constexpr int kMissileScatterMin = -10, kMissileScatterMax = 10;  // degrees, the upper one excluded
  static constexpr int kPathResolution = 10;

  static inline Ref<Boss2Manager> _instance;
  static Boss2Manager* Registered() { return _instance.get(); }

  void Describe(Fields& f) override;

  // Called by the parts.
  void ReportLaserGunBreak(int i);
  void ReportMiniGunBreak(int i);
  void ReportMiniBossDie(int i);
  void ReportGunBreak();
  void BossDied();
  // A part's break, by its name.
  void RouteBreak(GunBossManager& part);

  // Body and phases.
  std::vector<Ref<Transform>> ListMiniGun, ListLaserGun;
  Ref<Transform> MiniBossLeft, MiniBossRight;
  std::array<bool, 2> MiniGunBroken{}, LaserGunBroken{};
  bool MiniBossLeftBreak = false, MiniBossRightBreak = false;
  Ref<Object> WingShipLeft, WingShipRight, EffectExplosionLeft, EffectExplosionRight;
  AnimationCurve _curveIdle = AnimationCurve::EaseInOut();  // the ease of every wandering move
  Template ExplosionBossDie;
  bool TurnOnShieldBoss = false;
  int totalLaserGun = 2;
  int totalGunBoss2 = kParts;
  Ref<PathComponent> Appear, UpDown;
  Ref<Object> WarningBoss, ShieldMain, shieldminigun1, shieldminigun2;
  std::vector<Ref<GunBossManager>> allGunOfBoss;

  // Lasers and mini guns.
  Template BulletMiniGunPrefab, BulletMiniGunPrefab_2;
  std::array<Ref<Animator>, 2> AnimatorMiniGun, AnimatorLaserGun;
  std::array<Ref<Transform>, 2> FirePointMiniGun1, FirePointMiniGun2;
  std::array<Ref<LaserEnemy>, 2> LaserBoss;
  int baseFireRateType1 = 5;
  int fireRateType1 = 5;
  float delayType1 = 0;  // seconds; none (one frame) off the three difficulties
  int maxMiniBullet = 3;
  float MiniGunTimeRotate = 0.7f, MiniGunTimeAttack = 0.2f;
  float timelaserActive = 0.5f, timelaserDelay1 = 3, timelaserDelay2 = 1.5f, durationrotateLaser = 2;
  int maxMiniBulletInCircle = 10;
  float MiniGunTimeRotateType2 = 3;
  int totalCircle = 4;
  float MiniGunTimeIdle = 2;

  // Mini-bosses.
  Template BulletMissilePrefab;
  Ref<Animator> animatorMiniBossLeft, animatorMiniBossRight;
  std::array<Ref<Transform>, 2> FirePointMiniBossLeft, FirePointMiniBossRight;
  Ref<PathComponent> StartTurnLeft, StartTurnRight, TurnLeftLoop, TurnRightLoop, LeftToIdle, RightToIdle;
  bool minibossflying = false;
  int maxBulletMinibossSpawnIdle = 3;
  float delayMiniBossSpawnIdle = 0.1f;
  int maxBulletMinibossSpawnFlying = 5;
  float delayMiniBossSpawnFlying = 0.3f;
  float durationflying = 2;

  // Zone 1 to 4 of a point round a centre, as the wandering reads it.
  static int CheckCurrentPosition(Vec2 p, Vec2 centre);
  // Shots of one spin of a second-form mini gun, and the seconds between them.
  int SprayShots() const { return maxMiniBulletInCircle * (totalCircle - 1); }
  float SprayGap() const { return MiniGunTimeRotateType2 / static_cast<float>(totalCircle * maxMiniBulletInCircle); }
  bool MiniBossBroken(int i) const { return i == 0 ? MiniBossLeftBreak : MiniBossRightBreak; }

 protected:
  void OnWake() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  void SetDifficultyValues();
  Routine DelayV1Attack();
  void MoveRandom(Transform& t, Vec2 centre, float speed);
  Routine TransformToV2();
  void BossV2Attack();
  void SetCollider(Transform* part, bool on);

  // Lasers and mini guns.
  Routine LaserAttackType1();
  void StartLaserAim(int i);
  void LaserGunActive(int i, float t);
  Routine ThreatLaserActive(int i, float t);
  Routine RotateToPlayer(Ref<Transform> t, float minAngle, float maxAngle, float d);
  void MiniGunAttackType1(int i);
  Routine SpawnBulletMiniGun(int i, int shots, float firstDelay, float gap);
  Routine StartMiniGunAttackType2();
  void MiniGunAttackType2(int i);
  Routine SpawnBulletMiniGunType2(int i, int shots, float firstDelay, float gap);
  void FireMiniGun(int i, const Template& bullet);

  // Mini-bosses.
  void ContinueMoveRandom(int i);
  Routine MiniBossAttackType1();
  Routine TestMiniBossFlying();
  Routine SpawnBulletMiniBoss(int i, int missiles, float delay);
  void MiniBossStartFlyAttack(int i);
  void MiniBossFlyingLoop(int i, int k);
  void FlyPath(int i, const PathComponent& path, Vec2 offset, const AnimationCurve& ease, float seconds, int next);
  Transform& MiniBoss(int i) { return i == 0 ? *MiniBossLeft : *MiniBossRight; }
  Animator* MiniBossAnimator(int i);

  std::array<RoutineHandle, 2> laserAim_;
  RoutineHandle miniGunType2_, idleFire_;
};

}  // namespace sw
